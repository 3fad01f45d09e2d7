#pragma once

namespace Engine {

class Runtime;

inline constexpr int kFramesPerSecond = 60;

/// From here on SIGINT and SIGTERM end the main loop, even one that has yet to start. A second one ends the process.
void CatchQuitSignals();

/// Takes input, steps, draws and sleeps, until the window is closed or the game or a signal asks to quit.
void RunMainLoop(Runtime& runtime);

}  // namespace Engine
