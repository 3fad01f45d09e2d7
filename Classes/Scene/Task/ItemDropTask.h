#pragma once

#include "Scene/Task/FTask.h"

/// Shows the item that lies on a tile after a delay, unless it has been taken by then.
class ItemDropTask : public FTask {
public:
    ItemDropTask(int column, int row, float delay) : FTask(delay, 0), m_Column(column), m_Row(row) {}

private:
    void Init() override;

    int m_Column;
    int m_Row;
};
