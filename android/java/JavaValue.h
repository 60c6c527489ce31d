// A value crossing the JNI boundary: null, boolean, int, long, String, String[], a proxy or another Java object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Android {

// A Java object native code holds a reference to. Its class name is the full Java name with dots
// ("com.xubridge.XUActivity.IXUBridgeCallback"); a proxy's class is the interface it implements.
class JavaObject {
public:
    explicit JavaObject(std::string className);
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const noexcept { return className; }
    virtual bool IsProxy() const noexcept { return false; }

private:
    std::string className;
};

enum class JavaValueKind { Null, Boolean, Int, Long, String, StringArray, Proxy, Object };

// A Java String[]; an empty optional is a null element.
using JavaStringArray = std::vector<std::optional<std::string>>;

class JavaValue {
public:
    JavaValue() noexcept = default;  // null
    JavaValue(std::nullptr_t) noexcept {}
    JavaValue(bool value) : value(value) {}
    JavaValue(int32_t value) : value(value) {}
    JavaValue(int64_t value) : value(value) {}
    JavaValue(std::string value) : value(std::move(value)) {}
    // A null pointer gives null, as Java's null String.
    JavaValue(const char* text) {
        if (text) value = std::string(text);
    }
    JavaValue(JavaStringArray array) : value(std::move(array)) {}
    // A null pointer gives null.
    template <class T>
    requires std::is_base_of_v<JavaObject, T> JavaValue(std::shared_ptr<T> object) {
        if (object) value = std::shared_ptr<JavaObject>(std::move(object));
    }
    // Any other pointer would silently become a boolean.
    template <class T>
    JavaValue(T*) = delete;

    JavaValueKind Kind() const noexcept;
    bool IsNull() const noexcept { return Kind() == JavaValueKind::Null; }

    // Each throws JavaException(ClassCastException) when the value is of another kind. AsString gives nullopt
    // for null; AsObject gives nullptr for null and is the way to reach a proxy.
    bool AsBoolean() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    std::optional<std::string> AsString() const;
    JavaStringArray AsStringArray() const;  // null gives an empty array
    std::shared_ptr<JavaObject> AsObject() const;

    // The JNI type descriptor of the value's class: "Z", "I", "J", "Ljava/lang/String;", "[Ljava/lang/String;",
    // "L<class>;"; null has no class of its own and gives "Ljava/lang/Object;".
    std::string Descriptor() const;
    // For logs and test failures: true, 5, 7L, "text", null, ["A", null], proxy(<interface>), object(<class>).
    std::string ToString() const;

    // Objects compare by identity, everything else by value.
    friend bool operator==(const JavaValue& a, const JavaValue& b);

private:
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, JavaStringArray, std::shared_ptr<JavaObject>>
        value;
};

using JavaArgs = std::vector<JavaValue>;

// "com.xubridge.A.B" -> "Lcom/xubridge/A/B;".
std::string ClassDescriptor(const std::string& className);
// True when a value can be passed where a parameter of the descriptor is declared: primitives only by their own
// kind; null for any reference; an object for its own class or for java.lang.Object.
bool IsAssignable(const JavaValue& value, const std::string& parameterDescriptor);
// "(Ljava/lang/String;Z)V" -> {"Ljava/lang/String;", "Z"} and "V". Throws Core::ArgumentException("signature")
// for a malformed descriptor.
struct MethodSignature {
    std::vector<std::string> parameters;
    std::string returnType;
};
MethodSignature ParseMethodSignature(const std::string& descriptor);
// The descriptor a call with these arguments would need: "(" + each argument's descriptor + ")" + returnType.
std::string SignatureOf(const JavaArgs& args, const std::string& returnType);

}  // namespace Android
