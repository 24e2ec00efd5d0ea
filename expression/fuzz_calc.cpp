// libFuzzer target of the expression evaluator: any text, as UTF-8, must give a finite value
// or a failure, without a crash, a hang or a sanitizer report.
#include "expression/evaluator.h"
#include "platform/number.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 40000)
        return 0;
    Calc calc;
    calc.setExpression(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto value = calc.Evaluate(); value && !platform::Finite(*value))
        std::abort();
    return 0;
}
