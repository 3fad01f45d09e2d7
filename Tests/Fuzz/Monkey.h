#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Tests/Fuzz/WildMessages.h"
#include "Tests/Support/Playtest.h"

/// A player who taps anything, on a server that says anything. The client is the real one, so starting it takes far
/// longer than an input does: it lives through many inputs, and every so often is started afresh at the next stage.
class Monkey {
public:
    /// Turns the input into messages, taps, typing and waiting.
    void Play(FuzzedDataProvider& input);
    /// What led up to now, oldest first. An input alone does not tell, since the client remembers earlier ones.
    void PrintHistory() const;

private:
    enum class Stage { City, Login, Field, Loading, Roles, LoggedOut, Windows };

    void Restart();
    void EnterStage();
    void Act(FuzzedDataProvider& input);
    void SendMessage(FuzzedDataProvider& input);
    void TapWidget(FuzzedDataProvider& input);
    void Note(std::string event);

    std::optional<Playtest> m_Game;
    std::optional<WildMessages> m_Wild;
    Stage m_Stage = Stage::City;
    int m_Restarts = 0;
    int m_InputsLeft = 0;
    std::deque<std::string> m_History;
};
