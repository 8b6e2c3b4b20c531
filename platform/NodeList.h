#pragma once

#include <memory>
#include <utility>

namespace tavrel {

// One element of a NodeList; owns its data block.
template <class T>
class ListNode {
  public:
    ListNode* GetNext() const { return next_.get(); }
    T* GetData() const { return data_.get(); }
    void SetData(std::unique_ptr<T> data) { data_ = std::move(data); }

  private:
    template <class>
    friend class NodeList;
    std::unique_ptr<ListNode> next_;
    std::unique_ptr<T> data_;
};

// The program's one container: a singly linked list that owns its blocks, with
// append at the tail, delete at an index, clear, count and a walk from the head.
// Appending and indexed access walk from the head, as the game's lists are short.
template <class T>
class NodeList {
  public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    NodeList(NodeList&& other) noexcept { *this = std::move(other); }
    NodeList& operator=(NodeList&& other) noexcept {
        if (this != &other) {
            Clear();
            head_ = std::move(other.head_);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    ~NodeList() { Clear(); }

    // Appends `data` at the tail; 1 on success, 0 (and the block stays the
    // caller's) when there is nothing to append.
    int AddNode(std::unique_ptr<T> data) {
        if (!data)
            return 0;
        auto node = std::make_unique<ListNode<T>>();
        node->data_ = std::move(data);
        std::unique_ptr<ListNode<T>>* slot = &head_;
        while (*slot)
            slot = &(*slot)->next_;
        *slot = std::move(node);
        ++count_;
        return 1;
    }

    // Unlinks the node at the zero-based `index` and destroys it with its block;
    // 0 with nothing changed when the index is outside 0 .. count - 1.
    int DeleteNode(int index) {
        if (!head_ || index < 0)
            return 0;
        std::unique_ptr<ListNode<T>>* slot = &head_;
        for (int i = 0; i < index; ++i) {
            if (!(*slot)->next_)
                return 0;
            slot = &(*slot)->next_;
        }
        std::unique_ptr<ListNode<T>> gone = std::move(*slot);
        *slot = std::move(gone->next_);
        --count_;
        return 1;
    }

    // Deletes every node; done front to back so a long list cannot recurse deep.
    void Clear() {
        while (count_ > 0)
            DeleteNode(0);
    }

    ListNode<T>* GetHead() const { return head_.get(); }
    int GetCount() const { return count_; }

    // The block at `index`, or null.
    T* At(int index) const {
        if (index < 0)
            return nullptr;
        ListNode<T>* node = head_.get();
        for (int i = 0; node && i < index; ++i)
            node = node->GetNext();
        return node ? node->GetData() : nullptr;
    }

    // Takes the block at `index` out of the list without destroying it.
    std::unique_ptr<T> Release(int index) {
        if (index < 0 || index >= count_)
            return nullptr;
        std::unique_ptr<ListNode<T>>* slot = &head_;
        for (int i = 0; i < index; ++i)
            slot = &(*slot)->next_;
        std::unique_ptr<ListNode<T>> gone = std::move(*slot);
        *slot = std::move(gone->next_);
        --count_;
        return std::move(gone->data_);
    }

    // Walks from the head: `for (T& item : list)`.
    class Iterator {
      public:
        explicit Iterator(ListNode<T>* node) : node_(node) {}
        T& operator*() const { return *node_->GetData(); }
        T* operator->() const { return node_->GetData(); }
        Iterator& operator++() {
            node_ = node_->GetNext();
            return *this;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

      private:
        ListNode<T>* node_;
    };
    Iterator begin() const { return Iterator(head_.get()); }
    Iterator end() const { return Iterator(nullptr); }

  private:
    std::unique_ptr<ListNode<T>> head_;
    int count_ = 0;
};

}  // namespace tavrel
