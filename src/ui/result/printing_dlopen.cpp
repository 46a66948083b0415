#include "printing.h"

#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <string>

namespace zelvar {

namespace {

constexpr const char* libraryName = "libzelvar_printing.so";

// Found where the program's run path says (its own library folder, or the build's). A program
// whose dlopen is taken over by another library (the sanitizers' runtime does so) is searched
// with that library's run path, which has no such folder: the program's own search path is then
// asked for and tried, folder by folder.
void* openLibrary()
{
    if (void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL))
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
        const std::string path = std::string(paths->dls_serpath[i].dls_name) + '/' + libraryName;
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

const Printing* load()
{
    void* library = openLibrary();
    if (!library)
        return nullptr;
    const auto entry = reinterpret_cast<decltype(&zelvar_printing)>(dlsym(library, "zelvar_printing"));
    return entry ? entry() : nullptr;
}

} // namespace

const Printing* printing()
{
    // Never closed: Qt's printing plugins stay loaded once asked for.
    static const Printing* const functions = load();
    return functions;
}

} // namespace zelvar
