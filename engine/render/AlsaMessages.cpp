/*
 * Installs an empty ALSA error handler on construction and puts the library's default back on
 * destruction; without QB_HAVE_ALSA, both do nothing.
 */
#include "engine/render/AlsaMessages.h"

#ifdef QB_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {

#ifdef QB_HAVE_ALSA
namespace {
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

QuietAlsaMessages::QuietAlsaMessages() { snd_lib_error_set_handler(ignoreAlsaMessage); }
QuietAlsaMessages::~QuietAlsaMessages() { snd_lib_error_set_handler(nullptr); }
#else
QuietAlsaMessages::QuietAlsaMessages() = default;
QuietAlsaMessages::~QuietAlsaMessages() = default;
#endif

}  // namespace engine
