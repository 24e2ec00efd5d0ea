// libFuzzer target of the expression evaluator: any text, as UTF-8, must give a finite value
// or a failure, without a crash, a hang or a sanitizer report; a value must also be written
// by every number pattern of the result fields.
#include "expression/evaluator.h"
#include "platform/number.h"
#include "platform/number_patterns.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 40000)
        return 0;
    Calc calc;
    calc.setExpression(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const auto value = calc.Evaluate();
    if (!value)
        return 0;
    if (!platform::Finite(*value))
        std::abort();
    for (const char16_t* pattern : { u"0.00", u"# ##0", u"#0.###", u"#", u"0.######" })
        if (platform::ПоШаблону(*value, pattern).isEmpty())
            std::abort();
    return 0;
}
