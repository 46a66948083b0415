#include "espeak_library.h"

#include <dlfcn.h>

namespace zelvar {

namespace {

template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

EspeakLibrary load()
{
    EspeakLibrary functions{};
    // Debian's libespeak-ng1: the soname, not the development link, which only -dev installs.
    void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    const bool whole = resolve(library, "espeak_Initialize", functions.initialize) &&
                       resolve(library, "espeak_SetSynthCallback", functions.setSynthCallback) &&
                       resolve(library, "espeak_SetVoiceByName", functions.setVoiceByName) &&
                       resolve(library, "espeak_SetParameter", functions.setParameter) &&
                       resolve(library, "espeak_Synth", functions.synth) &&
                       resolve(library, "espeak_TextToPhonemes", functions.textToPhonemes);
    return whole ? functions : EspeakLibrary{};
}

} // namespace

const EspeakLibrary* espeakLibrary()
{
    // Never closed: espeak-ng's own state lives as long as the process.
    static const EspeakLibrary functions = load();
    return functions.initialize ? &functions : nullptr;
}

} // namespace zelvar
