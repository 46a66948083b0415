#pragma once

#include <string>
#include <string_view>

namespace zelvar {

// Files that hold what only the service's own user may read (the counts' database and its journals,
// a stand's token, the organiser's password line), whatever the umask. On Windows a file takes the
// access of its folder, which the installer gives to its user alone: nothing more to do there.

// The file made readable and writable by its owner alone, created empty if it is not there yet.
// False, with the reason in `error`, when that cannot be done.
[[nodiscard]] bool makePrivate(const std::string& path, std::string* error);

// A file written beside its place, readable by its owner alone from its first byte, and put in
// its place only when committed: until then, and after any failure, nothing is at `path` that was
// not there before, and the draft is gone when this goes.
class PrivateFile
{
public:
    PrivateFile(std::string path, std::string_view text);
    ~PrivateFile();
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    // Whether the draft is written whole; why not in error().
    [[nodiscard]] bool written() const { return !m_draft.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }
    // The draft put in its place (replacing what was there); false with the reason in error().
    bool commit();

private:
    std::string m_path;
    std::string m_draft;
    std::string m_error;
};

} // namespace zelvar
