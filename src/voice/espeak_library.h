#pragma once

#include <espeak-ng/speak_lib.h>

namespace zelvar {

// The few functions of espeak-ng the engine calls. On Linux the library is opened the first time
// speech is turned on, never at start-up: with its sound libraries (PulseAudio, libsndfile and
// their codecs, which the stand never uses) it is some fifteen libraries, a few milliseconds and
// megabytes that every window would pay for. On Windows it is compiled into the program.
struct EspeakLibrary
{
    decltype(&espeak_Initialize) initialize;
    decltype(&espeak_SetSynthCallback) setSynthCallback;
    decltype(&espeak_SetVoiceByName) setVoiceByName;
    decltype(&espeak_SetParameter) setParameter;
    decltype(&espeak_Synth) synth;
    decltype(&espeak_TextToPhonemes) textToPhonemes;
};

// The library, or nothing when it is not installed (speech is then silent, the stand goes on).
// Loaded once, kept for the process's life.
[[nodiscard]] const EspeakLibrary* espeakLibrary();

} // namespace zelvar
