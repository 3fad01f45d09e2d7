#pragma once

#include <string>

#include "EngineTypes.h"
#include "Scene/Task/FTask.h"

/// A toast that pops up at `start` and moves to `end`. Without a delay it shows at once, not in the next frame.
class FloatScreenTextTask : public FTask {
public:
    FloatScreenTextTask(StringArg text, Point start, Point end, float delay = 0);

private:
    void Init() override;

    std::string m_Text;
    Point m_Start;
    Point m_End;
};

/// The picture of a gained item, which pops up at `start` and dwindles on its way to `end`.
class FloatScreenImageTask : public FTask {
public:
    FloatScreenImageTask(StringArg image, Point start, Point end, float delay);

private:
    void Init() override;

    std::string m_Image;
    Point m_Start;
    Point m_End;
};
