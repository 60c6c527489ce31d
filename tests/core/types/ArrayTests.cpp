/*
 * Exercises arrays whose element type is known only at run time through a type descriptor.
 * CreateInstance returns an Object, the tests view it with As<Array>, and elements go in and out
 * as Objects, so each write is checked when it happens. The small classes are registered first
 * because TypeOf and the element check work from those descriptors.
 */
#include <gtest/gtest.h>

#include "core/types/Array.h"

namespace ArrayTestsLib {

class IShape {
public:
    virtual ~IShape() = default;
};
class Circle : public IShape {};
class Square : public IShape {};
// Unrelated to IShape, so it serves as the element that an IShape array must refuse.
class Stone {
public:
    virtual ~Stone() = default;
};
struct Cell {
    int value = 0;
};

BREWDOCK_INTERFACE(IShape, "Lib", "IShape") {}
// Implements records the interface in the descriptor, which lets a Circle count as an IShape
// element.
BREWDOCK_CLASS(Circle, "Lib", "Circle") { type.Implements<IShape>(); }
BREWDOCK_CLASS(Square, "Lib", "Square") { type.Implements<IShape>(); }
BREWDOCK_CLASS(Stone, "Lib", "Stone") {}
BREWDOCK_STRUCT(Cell, "Lib", "Cell") {}

}  // namespace ArrayTestsLib

using namespace ArrayTestsLib;
using Core::Array;
using Core::Object;
using Core::TypeOf;

namespace {

// Returns the message of a Core exception so that it can be compared like a value. A missing throw
// yields "(no error)", which then shows up as a mismatch; exceptions of other types pass through.
template <class Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Core::Exception& error) {
        return error.Message();
    }
    return "(no error)";
}

}  // namespace

TEST(Array, HasTheArrayTypeOfItsElementAndStartsAtZero) {
    Object made = Array::CreateInstance(TypeOf<int>(), 3);
    EXPECT_EQ(made.GetType(), TypeOf<int>()->MakeArrayType());
    auto array = made.As<Array>();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Length(), 3u);
    EXPECT_EQ(array->Rank(), 1);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(array->GetValue(i).Unbox<int>(), 0);

    auto references = Array::CreateInstance(TypeOf<IShape>(), 2).As<Array>();
    // Slots of a reference type start out empty, and an empty Object converts to false.
    EXPECT_FALSE(references->GetValue(1));
    EXPECT_EQ(Object::From(references).GetType(), TypeOf<IShape>()->MakeArrayType());
}

TEST(Array, ChecksEveryWriteAgainstTheElementType) {
    auto shapes = Array::CreateInstance(TypeOf<IShape>(), 2).As<Array>();
    auto circle = std::make_shared<Circle>();
    shapes->SetValue(Object::From(circle), 0);
    EXPECT_EQ(shapes->GetValue(0).As<Circle>(), circle);
    EXPECT_EQ(MessageOf([&] { shapes->SetValue(Object::From(std::make_shared<Stone>()), 1); }),
              "Object cannot be stored in an array of this type.");
    EXPECT_EQ(MessageOf([&] { shapes->SetValue(Object::Box(1), 1); }),
              "Object cannot be stored in an array of this type.");
    // Null fits an interface slot and clears it.
    shapes->SetValue(Object(), 0);
    EXPECT_FALSE(shapes->GetValue(0));
    // Index 2 is one past the end, and null gets no exemption from the range check.
    EXPECT_THROW(shapes->SetValue(Object(), 2), Core::IndexOutOfRangeException);
    EXPECT_THROW(shapes->GetValue(5), Core::IndexOutOfRangeException);
}

TEST(Array, ValueElementsAreCopies) {
    auto cells = Array::CreateInstance(TypeOf<Cell>(), 1).As<Array>();
    Object written = Object::Box(Cell{4});
    cells->SetValue(written, 0);
    // Changes the box after it was stored; the array keeps 4 because SetValue copied the value.
    written.As<Cell>()->value = 9;
    EXPECT_EQ(cells->GetValue(0).Unbox<Cell>().value, 4);
    // GetValue hands out a fresh box, so writing 7 into it doesn't reach the array either.
    cells->GetValue(0).As<Cell>()->value = 7;
    EXPECT_EQ(cells->GetValue(0).Unbox<Cell>().value, 4);
    // A value slot can't be empty, so storing null resets it to the default Cell with value 0.
    cells->SetValue(Object(), 0);
    EXPECT_EQ(cells->GetValue(0).Unbox<Cell>().value, 0);

    auto objects = Array::CreateInstance(Core::KnownTypes::Object(), 1).As<Array>();
    Object five = Object::Box(5);
    objects->SetValue(five, 0);
    EXPECT_NE(objects->GetValue(0), five) << "a boxed value is copied into an object array";
    EXPECT_EQ(objects->GetValue(0).Unbox<int>(), 5);
}

TEST(Array, MultiDimensionalIsRowMajor) {
    Object made = Array::CreateInstance(TypeOf<int>(), std::vector<std::size_t>{2, 3});
    EXPECT_EQ(made.GetType(), TypeOf<int>()->MakeArrayType(2));
    auto grid = made.As<Array>();
    EXPECT_EQ(grid->Rank(), 2);
    EXPECT_EQ(grid->GetLength(0), 2u);
    EXPECT_EQ(grid->GetLength(1), 3u);
    EXPECT_EQ(grid->Length(), 6u);
    // Row 1, column 2 in rows of three is flat index 1 * 3 + 2 = 5, which the next read uses.
    std::size_t at[] = {1, 2};
    grid->SetValue(Object::Box(8), at);
    EXPECT_EQ(grid->GetValue(5).Unbox<int>(), 8);
    // The first dimension has length 2, so its valid indexes are 0 and 1.
    std::size_t outside[] = {2, 0};
    EXPECT_THROW(grid->GetValue(outside), Core::IndexOutOfRangeException);
    // One index for two dimensions is a wrong argument, not an index out of range.
    std::size_t wrongRank[] = {1};
    EXPECT_THROW(grid->GetValue(wrongRank), Core::ArgumentException);
    EXPECT_THROW(grid->GetLength(2), Core::IndexOutOfRangeException);
}

TEST(Array, RefusesElementTypesWithoutInstances) {
    EXPECT_EQ(MessageOf([] { Array::CreateInstance(TypeOf<void>(), 1); }), "Arrays of System.Void are not supported.");
    // The type parameter of the list definition stands for no concrete type yet, so no element
    // could be created for it.
    const auto* open = Core::KnownTypes::ListOfT()->GetGenericArguments()[0];
    EXPECT_EQ(MessageOf([&] { Array::CreateInstance(open, 1); }), "Cannot create arrays of open type.");
    EXPECT_THROW(Array::CreateInstance(nullptr, 1), Core::ArgumentNullException);
}
