/*
 * Constructors here move their by-value strings and lists into the exception, and
 * DescribeException turns a captured error back into one line of text.
 */
#include "core/errors/Exception.h"

namespace Core {

Exception::Exception(std::string message) : message(std::move(message)) {}

ArgumentException::ArgumentException(std::string message, std::string paramName)
    : Exception(std::move(message)), paramName(std::move(paramName)) {}

std::string ArgumentException::FullMessage() const {
    if (paramName.empty()) return Message();
    return Message() + " (Parameter '" + paramName + "')";
}

ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(std::move(message)), objectName(std::move(objectName)) {}

AggregateException::AggregateException(std::vector<std::exception_ptr> innerExceptions, std::string message)
    : Exception(std::move(message)), inner(std::move(innerExceptions)) {}

std::string DescribeException(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so the empty case returns early.
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        // This handler must precede the std::exception one, which would also match and drop the
        // type name. A FormatException("bad") gives "System.FormatException: bad"; a parameter
        // name is not included.
        return std::string(e.TypeName()) + ": " + e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Core
