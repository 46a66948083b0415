#pragma once

namespace zelvar {

// Empties the clipboard and the primary selection when the text there was copied from this
// application, so that a stand's next visitor cannot paste what the last one copied. Text another
// program put there is left alone.
void forgetCopiedText();

} // namespace zelvar
