#pragma once

// The character a PDF's text gives for a glyph, with a radical read as the
// ideograph it stands for. Browsers' prints map an ideograph's glyph back to
// a Kangxi radical (⾦ U+2FA6 for 金) or a simplified radical (⻓ U+2ED3 for
// 长) where the font draws both with one glyph; readers of a statement's
// names mean the ideograph. Any other code comes back as it is.
char16_t StandardIdeograph(char16_t code);
