#include "module_library.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <string>

namespace zelvar {

namespace {

// Found where the program's run path says (its own library folder, or the build's). A program
// whose dlopen is taken over by another library (the sanitizers' runtime does so) is searched
// with that library's run path, which has no such folder: the program's own search path is then
// asked for and tried, folder by folder.
void* openLibrary(const char* fileName)
{
    if (void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
        return library;
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return nullptr;
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> paths(
        static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    if (!paths)
        return nullptr;
    paths->dls_size = size.dls_size;
    paths->dls_cnt = size.dls_cnt;
    if (dlinfo(program, RTLD_DI_SERINFO, paths.get()) != 0)
        return nullptr;
    for (unsigned int i = 0; i < paths->dls_cnt; ++i) {
        const std::string path = std::string(paths->dls_serpath[i].dls_name) + '/' + fileName;
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

} // namespace

void* moduleEntry(const char* fileName, const char* symbol)
{
    // Never closed: what such a library loads (Qt's plugins, its sockets' threads) stays loaded.
    void* library = openLibrary(fileName);
    void* entry = library ? dlsym(library, symbol) : nullptr;
    if (!entry) {
        // For the staff's log: the program goes on without what the library brings.
        const char* why = dlerror();
        std::fprintf(stderr, "zelvar: nie można otworzyć biblioteki %s: %s\n", fileName, why ? why : "?");
    }
    return entry;
}

} // namespace zelvar
