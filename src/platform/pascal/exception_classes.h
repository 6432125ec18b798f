// The standard exception classes and the class names run-time errors raise.
#pragma once

#include "platform/pascal/types.h"

namespace platform::pascal {

// A standard class by lower-case name ("exception", "econverterror" ...), or nullptr.
const Type *standardExceptionClass(const QByteArray &key);
// Every standard class, for the parser's standard scope.
std::vector<const Type *> standardExceptionClasses();

namespace error_class {
inline const QByteArray convert = "EConvertError";
inline const QByteArray divByZero = "EDivByZero";
inline const QByteArray zeroDivide = "EZeroDivide";
inline const QByteArray range = "ERangeError";
inline const QByteArray overflow = "EIntOverflow";
inline const QByteArray invalidOp = "EInvalidOp";
inline const QByteArray stack = "EStackOverflow";
inline const QByteArray memory = "EOutOfMemory";
inline const QByteArray nilObject = "EAccessViolation";
inline const QByteArray variant = "EVariantError";
}  // namespace error_class

}  // namespace platform::pascal
