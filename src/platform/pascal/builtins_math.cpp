// Arithmetic routines and the random numbers.
#include "platform/pascal/builtin_arguments.h"
#include "platform/pascal/builtins.h"
#include "platform/pascal/exception_classes.h"

#include <QRandomGenerator>
#include <cmath>

namespace platform::pascal {

namespace {

// The upper limit is written as a double and rounds to 2^63, which Int64 can't hold, hence >=. The
// lower limit, -2^63, is exact and does fit, hence the strict comparison. The cast itself drops
// the fraction, so callers round first.
Value toInteger(double v, SourcePosition where)
{
    // Outside Int64 the conversion has no value; in C++ it would be undefined.
    if (!std::isfinite(v) || v >= 9223372036854775807.0 || v < -9223372036854775808.0)
        throwRuntime(scriptText("Wartość poza zakresem liczb całkowitych"), where, error_class::invalidOp);
    return Value::fromInt(static_cast<std::int64_t>(v));
}

// Turns a NaN result into a script error, as for the square root of -1. Infinity is let through,
// so Exp(1000) returns it.
Value checkedReal(double v, SourcePosition where)
{
    if (std::isnan(v))
        throwRuntime(scriptText("Niepoprawna operacja zmiennoprzecinkowa"), where, error_class::invalidOp);
    return Value::fromReal(v);
}

// An Int stays an Int. The negation is done unsigned because the lowest Int64 has no positive
// counterpart and signed negation of it would be undefined; it wraps back to itself.
Value abs(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    if (v.kind() == VKind::Int)
        return Value::fromInt(v.integer() < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v.integer()))
                                              : v.integer());
    return Value::fromReal(std::fabs(realArg(engine, call, 0)));
}

Value sqr(Engine &engine, const Expr &call)
{
    const Value v = engine.arg(call, 0);
    // Integers go through the script's own multiplication, so Sqr(x) gives what x * x gives.
    if (v.kind() == VKind::Int)
        return binaryOp(Op::Mul, v, v, call.where);
    const double x = realArg(engine, call, 0);
    return Value::fromReal(x * x);
}

Value sqrtFn(Engine &engine, const Expr &call) { return checkedReal(std::sqrt(realArg(engine, call, 0)), call.where); }
Value sinFn(Engine &engine, const Expr &call) { return checkedReal(std::sin(realArg(engine, call, 0)), call.where); }
Value cosFn(Engine &engine, const Expr &call) { return checkedReal(std::cos(realArg(engine, call, 0)), call.where); }
Value arcTan(Engine &engine, const Expr &call) { return checkedReal(std::atan(realArg(engine, call, 0)), call.where); }
Value expFn(Engine &engine, const Expr &call) { return checkedReal(std::exp(realArg(engine, call, 0)), call.where); }

Value lnFn(Engine &engine, const Expr &call)
{
    const double x = realArg(engine, call, 0);
    // Tested up front because the logarithm of 0 is minus infinity, not NaN, and checkedReal would
    // let it pass.
    if (x <= 0)
        throwRuntime(scriptText("Niepoprawna operacja zmiennoprzecinkowa"), call.where, error_class::invalidOp);
    return Value::fromReal(std::log(x));
}

// A negative base with a fractional exponent gives NaN and therefore an error, as with -8 and 0.5.
Value power(Engine &engine, const Expr &call)
{
    return checkedReal(std::pow(realArg(engine, call, 0), realArg(engine, call, 1)), call.where);
}

// Round: half to even, as the FPU rounds.
Value round(Engine &engine, const Expr &call)
{
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4.
    return toInteger(std::nearbyint(realArg(engine, call, 0)), call.where);
}
// Cuts toward zero, so -2.7 gives -2 where floor would give -3.
Value trunc(Engine &engine, const Expr &call) { return toInteger(std::trunc(realArg(engine, call, 0)), call.where); }

// The fraction keeps the sign of the argument: -2.75 gives -0.75. Together with intPart it adds
// back up to the argument.
Value frac(Engine &engine, const Expr &call)
{
    const double x = realArg(engine, call, 0);
    return Value::fromReal(x - std::trunc(x));
}

Value intPart(Engine &engine, const Expr &call) { return Value::fromReal(std::trunc(realArg(engine, call, 0))); }
Value pi(Engine &, const Expr &) { return Value::fromReal(3.14159265358979323846); }

// Testing the lowest bit also works for negative numbers, where a remainder would be -1 instead of
// 1.
Value odd(Engine &engine, const Expr &call) { return Value::fromBool((integerArg(engine, call, 0) & 1) != 0); }

// Compares with the script's own operator, so it follows the same rules as >= and <= in a script.
// The chosen argument is returned as it came, keeping its kind, and a tie returns the first.
Value maxMin(Engine &engine, const Expr &call, bool max)
{
    const Value a = engine.arg(call, 0);
    const Value b = engine.arg(call, 1);
    const bool aFirst = truth(binaryOp(max ? Op::Ge : Op::Le, a, b, call.where), call.where);
    return aFirst ? a : b;
}

Value maxFn(Engine &engine, const Expr &call) { return maxMin(engine, call, true); }
Value minFn(Engine &engine, const Expr &call) { return maxMin(engine, call, false); }

// Without an argument the result is a Real from 0 up to but not including 1. With n it is an Int
// from 0 to n - 1, so Random(6) gives 0 to 5.
Value randomFn(Engine &engine, const Expr &call)
{
    if (call.args.empty())
        return Value::fromReal(std::uniform_real_distribution<double>(0.0, 1.0)(engine.random()));
    const std::int64_t n = integerArg(engine, call, 0);
    // The distribution needs a lower bound no greater than its upper one, so zero and negative
    // limits are answered here.
    if (n <= 0)
        return Value::fromInt(0);
    return Value::fromInt(std::uniform_int_distribution<std::int64_t>(0, n - 1)(engine.random()));
}

// Reseeds the engine's own generator, the one randomFn draws from.
Value randomize(Engine &engine, const Expr &)
{
    engine.random().seed(QRandomGenerator::global()->generate());
    return Value();
}

}  // namespace

// Random and Randomize are not pure: folding Random would fix one number for every run of the
// expression, and Randomize changes the engine's state.
const Builtin mathBuiltins[] = {
    {"abs", 1, 1, abs},
    {"sqr", 1, 1, sqr},
    {"sqrt", 1, 1, sqrtFn},
    {"sin", 1, 1, sinFn},
    {"cos", 1, 1, cosFn},
    {"arctan", 1, 1, arcTan},
    {"exp", 1, 1, expFn},
    {"ln", 1, 1, lnFn},
    {"power", 2, 2, power},
    {"round", 1, 1, round},
    {"trunc", 1, 1, trunc},
    {"frac", 1, 1, frac},
    {"int", 1, 1, intPart},
    {"pi", 0, 0, pi},
    {"odd", 1, 1, odd},
    {"max", 2, 2, maxFn},
    {"min", 2, 2, minFn},
    {"random", 0, 1, randomFn, false},
    {"randomize", 0, 0, randomize, false},
    {nullptr, 0, 0, nullptr},
};

}  // namespace platform::pascal
