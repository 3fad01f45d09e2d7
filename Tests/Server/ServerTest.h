#pragma once

#include <gmock/gmock.h>

#include "Engine/Base/Files.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Peer.h"

/// A listening server with the sample content, and one client that has not connected yet.
class ServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_Server.Listen(), std::nullopt); }
    void TearDown() override { EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty()); }

    /// Makes a character, with an account of the same name, and brings it into the world on `peer`.
    Server::Character& Enter(Peer& peer, const Server::NewCharacter& wanted) {
        Server::Character& character = m_Server.AddCharacter(wanted.name, wanted);
        peer.EnterWorld(character);
        peer.Forget();
        return character;
    }

    LogCapture m_Log;
    // The features may read tables as soon as the server is made.
    struct Content {
        Content() { Engine::Files::SetContentDir(LV_CONTENT_DIR); }
    } m_Content;
    Server::TestServer m_Server;
    Server::Game& m_Game = m_Server.GetGame();
    Peer m_Peer{m_Server};
};
