/*
 * Writes a draft next to its target and moves it over on commit, with m_draft non-empty for as
 * long as the destructor has a draft to remove.
 */
#include "private_file.h"

#include <cstdio>
#include <fstream>
#include <windows.h>

namespace zelvar {

bool makePrivate(const std::string& path, std::string* error)
{
    // Append mode creates a missing file and leaves an existing one's content alone.
    const std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) {
        *error = "nie można otworzyć " + path;
        return false;
    }
    return true;
}

PrivateFile::PrivateFile(std::string path, std::string_view text) : m_path(std::move(path))
{
    const std::string draft = m_path + ".new";
    bool done = false;
    {
        // The inner scope closes the stream before the draft is removed or moved, which Windows
        // can refuse for an open file.
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        done = static_cast<bool>(file.flush());
    }
    if (!done) {
        std::remove(draft.c_str());
        m_error = "nie można zapisać " + m_path;
        return;
    }
    m_draft = draft;
}

PrivateFile::~PrivateFile()
{
    if (!m_draft.empty())
        std::remove(m_draft.c_str());
}

bool PrivateFile::commit()
{
    if (m_draft.empty())
        return false;
    // Without the replace flag the move fails when the target exists.
    if (!MoveFileExA(m_draft.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        m_error = "nie można zapisać " + m_path;
        return false;
    }
    m_draft.clear();
    return true;
}

} // namespace zelvar
