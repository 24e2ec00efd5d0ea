// Text helper of the expression window that needs no widget: the replacement of a whole word.
// The result shown to at most n decimals is platform::ПоШаблону (platform/number_patterns.h).
#pragma once

#include <QString>

namespace expression {

// Replaces `слово` only where it stands as its own word: no letter, digit, "_", "," or "."
// touches it on either side ("2*ПИ" changes, "2ПИ" and "SPIN" do not).
QString ЗаменитьСлово(const QString& текст, const QString& слово, const QString& замена);

} // namespace expression
