#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Window.h"
#include "Engine/Scene/Scene.h"
#include "EngineTypes.h"
#include "Scene/Unit/IUnit.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

class TMXTiledMapEx;

/// The world on the sample content, without panels or a server, on maps drawn in the test.
class WorldTest : public testing::Test {
protected:
    static constexpr int kTile = 32;
    static constexpr int kTreeSize = 100;
    static constexpr float kFrame = 1.0f / 60;
    static constexpr int kSlime = 1001;

    void SetUp() override;
    void TearDown() override;

    /// Shows a map of ground tiles in which '#' is a wall and 'T' a tree. A map without walls has no block layer.
    TMXTiledMapEx* LoadMap(const std::vector<std::string>& rows);
    static std::vector<std::string> OpenField(int columns, int rows) {
        return {size_t(rows), std::string(columns, '.')};
    }
    static void Run(float seconds);

    static IUnit* AddLead(Point position, int race = 0);
    static IUnit* AddCharacter(int id, Point position, int race = 0);
    /// A Dew Slime unless another row of the monster table is named.
    static IUnit* AddMonster(int id, Point position, int kind = kSlime);
    static IUnit* AddNpc(int id, Point position);

    /// The children of `parent` that are of a type.
    template <class T>
    static std::vector<T*> ChildrenOf(const Node* parent) {
        std::vector<T*> found;
        for (const Ref<Node>& child : parent->Children()) {
            if (auto* match = dynamic_cast<T*>(child.Get())) found.push_back(match);
        }
        return found;
    }

    /// Also the working directory.
    TempDir m_Folder;
    LogCapture m_Log;

private:
    std::unique_ptr<Engine::Window> m_Window;
    Ref<Engine::Scene> m_Scene;
};
