// The expression font of the settings as a Qt font and back, shared by the
// table and the preferences.
#pragma once

#include <zx/settings/settings.h>

#include <QFont>

namespace zx {

// Name, size (at least 1 point) and the style bits; the colour is drawn by
// the caller.
QFont ExpressionQFont(const TExpressionFont& font);

// Font's name, size and style bits in place of Into's; the character set
// and the colour stay.
TExpressionFont WithQFont(TExpressionFont into, const QFont& font);

} // namespace zx
