// What a layout asks of an element (minimum, preferred and flexible sizes) and what lays elements out. A
// negative size means "no opinion"; among the elements of one object the highest priority with an opinion wins,
// and equal priorities take the largest value.
#pragma once

namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes of that axis are read, horizontal before vertical.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

// Sets sizes and positions: its own (self controllers, first) or its children's (groups), parents before
// children, the horizontal axis before the vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};
class ILayoutGroup : public ILayoutController {};

}  // namespace Engine::UI
