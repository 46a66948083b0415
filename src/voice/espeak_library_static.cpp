/*
 * Fills the engine's function table with the addresses of espeak-ng's linked-in functions, so the
 * lookup never returns null here.
 */
#include "espeak_library.h"

namespace zelvar {

const EspeakLibrary* espeakLibrary()
{
    static const EspeakLibrary functions{&espeak_Initialize,     &espeak_SetSynthCallback,
                                         &espeak_SetVoiceByName, &espeak_SetParameter,
                                         &espeak_Synth,          &espeak_TextToPhonemes};
    return &functions;
}

} // namespace zelvar
