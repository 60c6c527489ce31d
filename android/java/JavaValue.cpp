// Java values, type descriptors and the assignability rule the method lookup uses.
#include "android/java/JavaValue.h"

#include <utility>

#include "android/java/JavaException.h"
#include "core/errors/Exception.h"

namespace Android {

namespace {

// Turns a JavaValue's variant into the forms a JNI call needs: a kind, a checked C++ value, a type
// descriptor or a readable text. Kind() reads the variant's index, and the descriptor, text and
// assignability code switch on its answer, while the As accessors test the stored alternative and
// end in ThrowCast on a mismatch. ParseMethodSignature splits a method descriptor into its types,
// and SignatureOf goes the other way, from arguments to a descriptor. Nothing here keeps state
// between calls.
const char* KindName(JavaValueKind kind) {
    switch (kind) {
        case JavaValueKind::Null:
            return "null";
        case JavaValueKind::Boolean:
            return "java.lang.Boolean";
        case JavaValueKind::Int:
            return "java.lang.Integer";
        case JavaValueKind::Long:
            return "java.lang.Long";
        case JavaValueKind::String:
            return "java.lang.String";
        case JavaValueKind::StringArray:
            return "java.lang.String[]";
        case JavaValueKind::Proxy:
        case JavaValueKind::Object:
            return "java.lang.Object";
    }
    return "?";
}

// An object is named by its own class, so a.B read as an int gives "a.B cannot be cast to
// java.lang.Integer". Being noreturn lets the accessors end on this call without a return.
[[noreturn]] void ThrowCast(const JavaValue& value, const char* wanted) {
    std::string actual = value.Kind() == JavaValueKind::Proxy || value.Kind() == JavaValueKind::Object
                             ? value.AsObject()->ClassName()
                             : KindName(value.Kind());
    throw JavaException(ClassCastException, actual + " cannot be cast to " + wanted);
}

// Quotes inside the text are not escaped, so the result is for reading, not for parsing back.
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

JavaObject::JavaObject(std::string className) : className(std::move(className)) {}

JavaValueKind JavaValue::Kind() const noexcept {
    // The case numbers follow the order of the variant's alternatives in the header; a change of
    // order there must be made here too.
    switch (value.index()) {
        case 0:
            return JavaValueKind::Null;
        case 1:
            return JavaValueKind::Boolean;
        case 2:
            return JavaValueKind::Int;
        case 3:
            return JavaValueKind::Long;
        case 4:
            return JavaValueKind::String;
        case 5:
            return JavaValueKind::StringArray;
        default:
            // The pointer can be followed without a check because the constructors store this
            // alternative only for a non-null object.
            return std::get<6>(value)->IsProxy() ? JavaValueKind::Proxy : JavaValueKind::Object;
    }
}

// Null is a mismatch for the primitive accessors, so it throws here, while the reference accessors
// below turn it into an empty result.
bool JavaValue::AsBoolean() const {
    if (auto* flag = std::get_if<bool>(&value)) return *flag;
    ThrowCast(*this, "java.lang.Boolean");
}

int32_t JavaValue::AsInt() const {
    if (auto* number = std::get_if<int32_t>(&value)) return *number;
    ThrowCast(*this, "java.lang.Integer");
}

// An Int is not widened: a value built from int32_t 5 throws here.
int64_t JavaValue::AsLong() const {
    if (auto* number = std::get_if<int64_t>(&value)) return *number;
    ThrowCast(*this, "java.lang.Long");
}

std::optional<std::string> JavaValue::AsString() const {
    if (IsNull()) return std::nullopt;
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    ThrowCast(*this, "java.lang.String");
}

// Null and an empty array come back alike; a caller that must tell them apart asks IsNull first.
JavaStringArray JavaValue::AsStringArray() const {
    if (IsNull()) return {};
    if (auto* array = std::get_if<JavaStringArray>(&value)) return *array;
    ThrowCast(*this, "java.lang.String[]");
}

std::shared_ptr<JavaObject> JavaValue::AsObject() const {
    if (IsNull()) return nullptr;
    if (auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value)) return *object;
    ThrowCast(*this, "java.lang.Object");
}

std::string JavaValue::Descriptor() const {
    switch (Kind()) {
        case JavaValueKind::Null:
            return "Ljava/lang/Object;";
        case JavaValueKind::Boolean:
            return "Z";
        case JavaValueKind::Int:
            return "I";
        case JavaValueKind::Long:
            return "J";
        case JavaValueKind::String:
            return "Ljava/lang/String;";
        case JavaValueKind::StringArray:
            return "[Ljava/lang/String;";
        case JavaValueKind::Proxy:
        case JavaValueKind::Object:
            return ClassDescriptor(AsObject()->ClassName());
    }
    return "";
}

std::string JavaValue::ToString() const {
    switch (Kind()) {
        case JavaValueKind::Null:
            return "null";
        case JavaValueKind::Boolean:
            return std::get<bool>(value) ? "true" : "false";
        case JavaValueKind::Int:
            return std::to_string(std::get<int32_t>(value));
        case JavaValueKind::Long:
            return std::to_string(std::get<int64_t>(value)) + "L";
        case JavaValueKind::String:
            return Quote(std::get<std::string>(value));
        case JavaValueKind::StringArray: {
            std::string text = "[";
            const auto& array = std::get<JavaStringArray>(value);
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (i > 0) text += ", ";
                // The quotes keep an element holding the text null apart from a null element,
                // which prints bare.
                text += array[i] ? Quote(*array[i]) : "null";
            }
            return text + "]";
        }
        case JavaValueKind::Proxy:
            return "proxy(" + AsObject()->ClassName() + ")";
        case JavaValueKind::Object:
            return "object(" + AsObject()->ClassName() + ")";
    }
    return "";
}

// The variant compares the alternative before the content, so Int 1 and Long 1 differ.
bool operator==(const JavaValue& a, const JavaValue& b) { return a.value == b.value; }

std::string ClassDescriptor(const std::string& className) {
    std::string descriptor = "L";
    // Only dots change: "android.os.Build$VERSION" gives "Landroid/os/Build$VERSION;", with the
    // dollar sign kept.
    for (char c : className) descriptor += c == '.' ? '/' : c;
    return descriptor + ";";
}

bool IsAssignable(const JavaValue& value, const std::string& parameterDescriptor) {
    switch (value.Kind()) {
        case JavaValueKind::Boolean:
            return parameterDescriptor == "Z";
        case JavaValueKind::Int:
            return parameterDescriptor == "I";
        case JavaValueKind::Long:
            return parameterDescriptor == "J";
        case JavaValueKind::Null:
            // Null needs its own case, since its Descriptor() is that of Object and would not
            // match a String or array parameter.
            return parameterDescriptor.size() > 1 && (parameterDescriptor[0] == 'L' || parameterDescriptor[0] == '[');
        default:
            // The class must match exactly; no superclass or interface is searched, so a proxy
            // fits its own interface or Object.
            return parameterDescriptor == "Ljava/lang/Object;" || parameterDescriptor == value.Descriptor();
    }
}

// Walks the text once with `at`. For "(ZLa/B;[I)V" it moves from 1 to 2 after "Z", to 7 after
// "La/B;" and to 9 after "[I", then steps over the bracket and reads "V" up to the end at 11.
MethodSignature ParseMethodSignature(const std::string& descriptor) {
    // It throws on each call, so the code after a check can rely on that check having held.
    auto fail = [&]() -> void {
        throw Core::ArgumentException("Malformed method descriptor \"" + descriptor + "\".", "signature");
    };
    MethodSignature signature;
    if (descriptor.empty() || descriptor[0] != '(') fail();
    std::size_t at = 1;
    // One field type starting at `at`; returns the index just after it.
    auto readType = [&](bool allowVoid) {
        // Kept from before the brackets, so an array type is returned whole, as in "[[I".
        std::size_t start = at;
        while (at < descriptor.size() && descriptor[at] == '[') ++at;
        if (at >= descriptor.size()) fail();
        char c = descriptor[at];
        if (c == 'L') {
            std::size_t end = descriptor.find(';', at);
            // The second test rejects "L;", a class type without a name.
            if (end == std::string::npos || end == at + 1) fail();
            at = end + 1;
        } else if (c == 'V') {
            // Void is valid only as a return type and never as an array element: in "[V" `at` has
            // moved past start.
            if (!allowVoid || at != start) fail();
            ++at;
        } else if (std::string("ZBCSIJFD").find(c) != std::string::npos) {
            ++at;
        } else {
            fail();
        }
        return descriptor.substr(start, at - start);
    };
    while (at < descriptor.size() && descriptor[at] != ')') signature.parameters.push_back(readType(false));
    // The loop also stops when the text runs out, as in "(I", which has no closing bracket.
    if (at >= descriptor.size()) fail();
    ++at;  // ')'
    signature.returnType = readType(true);
    // Text left after the return type, as in "()VV", makes the descriptor malformed.
    if (at != descriptor.size()) fail();
    return signature;
}

std::string SignatureOf(const JavaArgs& args, const std::string& returnType) {
    std::string descriptor = "(";
    // A null argument adds "Ljava/lang/Object;", so the result can differ from the declared
    // descriptor of a method that accepts the call.
    for (const JavaValue& arg : args) descriptor += arg.Descriptor();
    return descriptor + ")" + returnType;
}

}  // namespace Android
