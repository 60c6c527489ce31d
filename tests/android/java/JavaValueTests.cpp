// Java values: kinds, casts, descriptors, and which parameter types accept which values.
#include <gtest/gtest.h>

#include "android/java/JavaException.h"
#include "android/java/JavaValue.h"
#include "core/errors/Exception.h"

using namespace Android;

// The kind of a JavaValue decides its descriptor, its text, the casts it allows and the parameters
// it fits. The tests check this with tables, then turn to the signature helpers:
// ParseMethodSignature splits a text into descriptors, and SignatureOf builds one from values.
// Matching is strict, with no widening and no boxing, and a null fits references only.
TEST(JavaValue, KindsAndDescriptors) {
    struct Case {
        JavaValue value;
        JavaValueKind kind;
        const char* descriptor;
        const char* text;
    };
    auto object = std::make_shared<JavaObject>("android.content.Context");
    // A null char pointer becomes a Java null, not an empty string, and null reports Object as it
    // has no type of its own. The text form keeps kinds apart: a long 7 prints as 7L and a string
    // gets quotes.
    const Case cases[] = {
        {JavaValue(), JavaValueKind::Null, "Ljava/lang/Object;", "null"},
        {JavaValue(static_cast<const char*>(nullptr)), JavaValueKind::Null, "Ljava/lang/Object;", "null"},
        {JavaValue(true), JavaValueKind::Boolean, "Z", "true"},
        {JavaValue(-5), JavaValueKind::Int, "I", "-5"},
        {JavaValue(int64_t{7}), JavaValueKind::Long, "J", "7L"},
        {JavaValue("hi"), JavaValueKind::String, "Ljava/lang/String;", "\"hi\""},
        {JavaValue(JavaStringArray{"A", std::nullopt}), JavaValueKind::StringArray, "[Ljava/lang/String;",
         "[\"A\", null]"},
        {JavaValue(object), JavaValueKind::Object, "Landroid/content/Context;", "object(android.content.Context)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Kind(), c.kind) << c.text;
        EXPECT_EQ(c.value.Descriptor(), c.descriptor) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(JavaValue, WrongKindThrowsClassCastException) {
    try {
        JavaValue("text").AsBoolean();
        FAIL() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.JavaClassName(), "java.lang.ClassCastException");
        EXPECT_EQ(error.Message(),
                  "java.lang.ClassCastException: java.lang.String cannot be cast to java.lang.Boolean");
    }
    EXPECT_THROW(JavaValue(true).AsInt(), JavaException);
    // An int isn't widened to a long, just as a Java Integer can't be cast to Long.
    EXPECT_THROW(JavaValue(1).AsLong(), JavaException);
    EXPECT_THROW(JavaValue(1).AsString(), JavaException);
}

TEST(JavaValue, NullReadsAsNoStringNoArrayAndNoObject) {
    JavaValue null;
    EXPECT_EQ(null.AsString(), std::nullopt);
    // A null array reads as an empty one, so this accessor can't tell the two apart, while
    // AsString keeps null distinct from an empty text.
    EXPECT_TRUE(null.AsStringArray().empty());
    EXPECT_EQ(null.AsObject(), nullptr);
    EXPECT_THROW(null.AsBoolean(), JavaException);
}

TEST(JavaValue, ObjectsCompareByIdentity) {
    auto a = std::make_shared<JavaObject>("x.Y");
    auto b = std::make_shared<JavaObject>("x.Y");
    EXPECT_EQ(JavaValue(a), JavaValue(a));
    // Two objects of the same class are still different values, while strings compare by content.
    EXPECT_FALSE(JavaValue(a) == JavaValue(b));
    EXPECT_EQ(JavaValue("s"), JavaValue(std::string("s")));
    // The kind counts in a comparison: an int 1 and a long 1 differ.
    EXPECT_FALSE(JavaValue(1) == JavaValue(int64_t{1}));
}

TEST(JavaValue, AssignabilityFollowsJavaRules) {
    auto object = std::make_shared<JavaObject>("a.B");
    struct Case {
        JavaValue value;
        const char* parameter;
        bool accepted;
    };
    const Case cases[] = {
        {JavaValue(true), "Z", true},
        {JavaValue(true), "I", false},
        {JavaValue(1), "I", true},
        {JavaValue(1), "J", false},
        {JavaValue(1), "Ljava/lang/Object;", false},
        {JavaValue(), "Ljava/lang/String;", true},
        {JavaValue(), "[Ljava/lang/String;", true},
        {JavaValue(), "La/B;", true},
        {JavaValue(), "Z", false},
        {JavaValue("s"), "Ljava/lang/String;", true},
        {JavaValue("s"), "Ljava/lang/Object;", true},
        {JavaValue("s"), "[Ljava/lang/String;", false},
        {JavaValue(object), "La/B;", true},
        {JavaValue(object), "La/C;", false},
        {JavaValue(object), "Ljava/lang/Object;", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAssignable(c.value, c.parameter), c.accepted) << c.value.ToString() << " -> " << c.parameter;
    }
}

TEST(JavaValue, MethodSignaturesParse) {
    auto signature = ParseMethodSignature("(Ljava/lang/String;Z[Ljava/lang/String;I)Ljava/lang/String;");
    EXPECT_EQ(signature.parameters, (std::vector<std::string>{"Ljava/lang/String;", "Z", "[Ljava/lang/String;", "I"}));
    EXPECT_EQ(signature.returnType, "Ljava/lang/String;");
    EXPECT_TRUE(ParseMethodSignature("()V").parameters.empty());
    // In turn: no text, no parentheses, void as a parameter, an empty class name, a missing
    // semicolon, no return type, two return types and an unknown letter.
    for (const char* bad : {"", "V", "(V)V", "(L;)V", "(Ljava/lang/String)V", "(Z)", "(Z)VV", "(Q)V"}) {
        EXPECT_THROW(ParseMethodSignature(bad), Core::ArgumentException) << bad;
    }
}

TEST(JavaValue, SignatureOfArguments) {
    // The null is written as Object, so the text describes the values given and not the method
    // they would match: that null could also go to a String parameter.
    EXPECT_EQ(SignatureOf({JavaValue("a"), JavaValue(true), JavaValue()}, "I"),
              "(Ljava/lang/String;ZLjava/lang/Object;)I");
}
