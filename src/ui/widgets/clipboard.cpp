/*
 * Clears only what this application owns.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zelvar {

void forgetCopiedText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        // Ownership is asked for each mode, as another program may hold just one of them.
        const bool ours =
            mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
        if (ours)
            clipboard->clear(mode);
    }
}

} // namespace zelvar
