/*
 * Keeps files to their owner through mode bits, and replaces a file by way of a draft beside it.
 * The constructor writes the draft, commit renames it into place, and the destructor removes one
 * never committed; a non-empty m_draft marks a draft still to be dealt with.
 */
#include "private_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvar {

bool makePrivate(const std::string& path, std::string* error)
{
    // The mode given here applies only to a file being created, so fchmod covers one that exists;
    // O_NOFOLLOW makes a symbolic link at the path an error.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool done = descriptor >= 0 && ::fchmod(descriptor, 0600) == 0;
    if (!done)
        *error = "nie można ustawić praw " + path + ": " + std::strerror(errno);
    if (descriptor >= 0)
        ::close(descriptor);
    return done;
}

PrivateFile::PrivateFile(std::string path, std::string_view text) : m_path(std::move(path))
{
    std::string draft = m_path + ".XXXXXX";
    // mkstemp makes the file 0600 whatever the umask.
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    bool done = descriptor >= 0 && ::fchmod(descriptor, 0600) == 0;
    std::size_t written = 0;
    while (done && written < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A write may take only part of the text, so the loop goes on from there.
        done = n > 0;
        written += done ? static_cast<std::size_t>(n) : 0;
    }
    // Flushed to disk before any rename, so the new name does not point at unwritten data.
    done = done && ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        done = ::close(descriptor) == 0 && done;
    if (!done) {
        m_error = "nie można zapisać " + m_path + ": " + std::strerror(errno);
        if (descriptor >= 0)
            ::unlink(draft.c_str());
        return;
    }
    m_draft = std::move(draft);
}

PrivateFile::~PrivateFile()
{
    if (!m_draft.empty())
        ::unlink(m_draft.c_str());
}

bool PrivateFile::commit()
{
    if (m_draft.empty())
        return false;
    if (std::rename(m_draft.c_str(), m_path.c_str()) != 0) {
        m_error = "nie można zapisać " + m_path + ": " + std::strerror(errno);
        return false;
    }
    m_draft.clear();
    return true;
}

} // namespace zelvar
