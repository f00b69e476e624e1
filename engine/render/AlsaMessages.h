#pragma once
// While one of these lives, ALSA's library keeps its error messages to
// itself. On a machine without a sound card SDL's ALSA back end makes it
// print a screenful of lines to standard error; the host reports the
// failure in one line of its own instead. Does nothing where ALSA is not used.
namespace engine {

class QuietAlsaMessages {
 public:
  QuietAlsaMessages();
  ~QuietAlsaMessages();
  QuietAlsaMessages(const QuietAlsaMessages&) = delete;
  QuietAlsaMessages& operator=(const QuietAlsaMessages&) = delete;
};

}  // namespace engine
