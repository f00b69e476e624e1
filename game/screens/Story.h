#pragma once
// The intro story: thirteen pictures that zoom slowly, with animated
// cut-outs and a sentence typed out on a strip at the bottom. The pages
// follow one another by themselves (StoryPages.h); Skip leaves at any time
// and the last page leaves by itself, always to the loading screen with the
// title next. The Back key does nothing here.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/screens/StoryPages.h"
#include "game/shell/ScreenShape.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

inline constexpr const char* kStoryMusic = "25_6_19_VKT_JS_Music1.mp3";
inline constexpr const char* kStoryLeaveMusic = "25_6_19_VKT_MS_BGSound2.mp3";

class Story final : public game::ScreenLayer {
 public:
  // A new scene holding one built story (an empty scene when the build fails).
  static engine::Scene* createScene();
  // The built story layer, or nullptr when its build fails.
  static Story* create();

  // Builds page `page` of the table and starts its typing; a number the
  // story has no page for builds nothing.
  void ChangeBackGround(int page);

  // The label of the page being typed (the label's tag is the index of the
  // next character to type).
  engine::Label* label() const { return label_; }
  engine::Sprite* skipButton() const { return skipBtn_; }

 protected:
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  friend struct ScreenFactory;
  bool init();
  // Types sentence `sentence` of `page`, then the next sentence or the end.
  void TypeSentence(const StoryPage& page, std::size_t sentence);
  void TypeNextCharacter();
  void EndPage(const StoryPage& page);
  enum class LeaveBy { Skip, End };
  void Leave(LeaveBy how);

  std::vector<std::string> characters_;  // the sentence, one character each, then ""
  std::string typedText_;
  engine::Sprite* skipBtn_ = nullptr;
  engine::Label* label_ = nullptr;
  engine::Node* pageLayer_ = nullptr;
  bool leaving_ = false;
};

}  // namespace game
