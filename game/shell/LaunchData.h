#pragma once
// The launch's steps that need no screen. GameApp::OnLaunch configures the
// director (GL view, 60 frames per second), then calls RecordStartupFacts
// with the writable directory and the frame sizes read before the design
// resolution is set, sets the design resolution 1024 x 768 (stretched), calls
// LaunchData and runs the scene it names: LoadingScreen (with the background
// music "25_6_19_VKT_MS_BGSound2.mp3" looping) or Story.
#include <string_view>

#include "engine/services/KeyValueStore.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"

namespace game {

enum class FirstScene { Story, LoadingScreen };

inline constexpr std::string_view kLaunchMusic = "25_6_19_VKT_MS_BGSound2.mp3";
inline constexpr std::string_view kSecondPrisonArtFolder = "VKT/Prison2/";

// writablePath ends with a separator. visibleSize and windowSize are both
// the device frame at this point.
void RecordStartupFacts(std::string_view writablePath, FrameSize visibleSize, FrameSize windowSize);

// Second prison's defaults when they were never written, then the first-run
// defaults or the load of saved progress, then the level tables. On the very
// first launch "StoryFlag" is stored before the story exists, so a process
// killed during the story goes to the loading screen next time.
FirstScene LaunchData(engine::KeyValueStore& store, const LocalTime& now);

}  // namespace game
