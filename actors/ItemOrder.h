#pragma once

namespace tavrel {

// A usable object that takes its accepted items one after another in a fixed
// order (ActionActor::HasItemOrder) keeps the number taken so far here and
// answers ActionActor::GetItemOrder with itself; the
// inventory reads and advances it and sets it back when a visit is abandoned.
class ItemOrder {
  public:
    virtual int GetItemStep() const = 0;
    virtual void SetItemStep(int step) = 0;

  protected:
    ~ItemOrder() = default;
};

}  // namespace tavrel
