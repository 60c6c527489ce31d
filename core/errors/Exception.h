// The error kinds every layer throws, named and shaped as the design's runtime names them.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Core {

// Base of every error the system throws on purpose; Message() is the exact English text callers test.
class Exception : public std::exception {
public:
    // Takes the text by value so that a temporary can be moved all the way into the member without
    // a copy.
    explicit Exception(std::string message = "Exception of type 'System.Exception' was thrown.");
    // The reference is valid only as long as the exception object; copy the string if it has to
    // outlive the catch block.
    const std::string& Message() const noexcept { return message; }
    // Gives the same text as Message(), without the type name, so a handler for std::exception
    // sees the plain message. The pointer belongs to this object.
    const char* what() const noexcept override { return message.c_str(); }
    // The runtime's full type name ("System.InvalidOperationException"), for logs that print it.
    virtual const char* TypeName() const noexcept { return "System.Exception"; }

private:
    std::string message;
};

// Stamps out an error class that differs from its base only in type name and default message and
// adds no state. Base needs a constructor that accepts a single string as the message, because
// that is all the generated constructor passes on. Classes that carry extra data are written out
// by hand further down.
#define BREWDOCK_CORE_EXCEPTION(Name, Base, FullName, DefaultMessage)                \
    class Name : public Base {                                                        \
    public:                                                                           \
        explicit Name(std::string message = DefaultMessage) : Base(std::move(message)) {} \
        const char* TypeName() const noexcept override { return FullName; }           \
    };

// Has to be defined ahead of ObjectDisposedException, which uses it as its base class.
BREWDOCK_CORE_EXCEPTION(InvalidOperationException, Exception, "System.InvalidOperationException",
                        "Operation is not valid due to the current state of the object.")
BREWDOCK_CORE_EXCEPTION(InvalidCastException, Exception, "System.InvalidCastException", "Specified cast is not valid.")
BREWDOCK_CORE_EXCEPTION(NotSupportedException, Exception, "System.NotSupportedException",
                        "Specified method is not supported.")
BREWDOCK_CORE_EXCEPTION(NotImplementedException, Exception, "System.NotImplementedException",
                        "The method or operation is not implemented.")
BREWDOCK_CORE_EXCEPTION(KeyNotFoundException, Exception, "System.Collections.Generic.KeyNotFoundException",
                        "The given key was not present in the dictionary.")
BREWDOCK_CORE_EXCEPTION(IndexOutOfRangeException, Exception, "System.IndexOutOfRangeException",
                        "Index was outside the bounds of the array.")
BREWDOCK_CORE_EXCEPTION(NullReferenceException, Exception, "System.NullReferenceException",
                        "Object reference not set to an instance of an object.")
BREWDOCK_CORE_EXCEPTION(FormatException, Exception, "System.FormatException", "One of the identified items was in an invalid format.")
BREWDOCK_CORE_EXCEPTION(OverflowException, Exception, "System.OverflowException",
                        "Arithmetic operation resulted in an overflow.")
BREWDOCK_CORE_EXCEPTION(EndOfStreamException, Exception, "System.IO.EndOfStreamException",
                        "Unable to read beyond the end of the stream.")
BREWDOCK_CORE_EXCEPTION(FileNotFoundException, Exception, "System.IO.FileNotFoundException",
                        "Unable to find the specified file.")
BREWDOCK_CORE_EXCEPTION(OperationCanceledException, Exception, "System.OperationCanceledException",
                        "The operation was canceled.")

#undef BREWDOCK_CORE_EXCEPTION

// Message and parameter name are kept apart; FullMessage() is the runtime's combined text.
class ArgumentException : public Exception {
public:
    // The message comes first here, while the two derived argument errors take the parameter name
    // first. A single string passed to this class is therefore the message, but passed to one of
    // those it is the parameter name.
    explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                               std::string paramName = "");
    // Empty when the error was raised without a parameter name; FullMessage() uses that to decide
    // whether to add the suffix.
    const std::string& ParamName() const noexcept { return paramName; }
    // "message (Parameter 'name')", or the message alone without a parameter name.
    std::string FullMessage() const;
    const char* TypeName() const noexcept override { return "System.ArgumentException"; }

private:
    std::string paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    // The arguments are swapped on the way to the base. ArgumentNullException("key") keeps
    // Message() as "Value cannot be null." and FullMessage() becomes "Value cannot be null.
    // (Parameter 'key')".
    explicit ArgumentNullException(std::string paramName = "",
                                   std::string message = "Value cannot be null.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* TypeName() const noexcept override { return "System.ArgumentNullException"; }
};

// A handler for ArgumentException catches this too, so a more specific handler must be placed
// before it.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName = "",
                                         std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* TypeName() const noexcept override { return "System.ArgumentOutOfRangeException"; }
};

// Derives from InvalidOperationException, so code that handles invalid state also catches use of a
// disposed object.
class ObjectDisposedException : public InvalidOperationException {
public:
    // The object name has no default and must be given. It is stored apart and not merged into the
    // message, so a log that prints only Message() does not show which object it was.
    explicit ObjectDisposedException(std::string objectName,
                                     std::string message = "Cannot access a disposed object.");
    const std::string& ObjectName() const noexcept { return objectName; }
    const char* TypeName() const noexcept override { return "System.ObjectDisposedException"; }

private:
    std::string objectName;
};

// Several failures reported as one; the inner errors keep the order they happened in.
class AggregateException : public Exception {
public:
    // Each exception_ptr shares ownership of its captured error, so the inner errors stay alive
    // after the catch blocks that collected them have ended. The message is only the general text;
    // pass the entries to DescribeException to get the individual causes.
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions,
                                std::string message = "One or more errors occurred.");
    const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return inner; }
    const char* TypeName() const noexcept override { return "System.AggregateException"; }

private:
    std::vector<std::exception_ptr> inner;
};

// The text of any caught error: Message() for ours, what() for the standard library's.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace Core
