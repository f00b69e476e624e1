#pragma once
// How a host starts and stops the game; the headless and the desktop host
// call the same functions.
#include <string>

#include "engine/core/Engine.h"

namespace game {

struct GameStartOptions {
  // A registered screen to open first instead of the launch's choice
  // (--scene NAME); empty for the normal launch.
  std::string firstScene = {};
};

// Binds the shell to the engine's services, registers the screens,
// installs the desktop stand-in for the activity when no bridge back end is
// installed, then runs the library entry and GameApp::OnLaunch. False, with
// nothing launched, when firstScene names no registered screen.
bool StartGame(engine::Engine& engine, const GameStartOptions& options = {});

// The application going to the background and back (GameApp::OnPause and
// OnResume); nothing before the launch.
void PauseGame();
void ResumeGame();

// At shutdown, with the engine still alive: flushes the store and releases
// the GameApp.
void StopGame();

}  // namespace game
