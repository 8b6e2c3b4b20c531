#pragma once

#include <memory>
#include <utility>
#include <vector>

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
// Counts read from files can make a list long, so the list also keeps a table
// of its nodes: appending and indexed access take constant time, deleting at an
// index is linear.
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
            nodes_ = std::exchange(other.nodes_, {});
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
        nodes_.push_back(node.get());
        (nodes_.size() > 1 ? nodes_[nodes_.size() - 2]->next_ : head_) = std::move(node);
        return 1;
    }

    // Unlinks the node at the zero-based `index` and destroys it with its block;
    // 0 with nothing changed when the index is outside 0 .. count - 1.
    int DeleteNode(int index) {
        if (index < 0 || index >= GetCount())
            return 0;
        Unlink(index);
        return 1;
    }

    // Deletes every node; done front to back so a long list cannot recurse deep.
    void Clear() {
        std::unique_ptr<ListNode<T>> chain = std::move(head_);
        nodes_.clear();
        while (chain)
            chain = std::move(chain->next_);
    }

    ListNode<T>* GetHead() const { return head_.get(); }
    int GetCount() const { return static_cast<int>(nodes_.size()); }

    // The block at `index`, or null.
    T* At(int index) const {
        return index >= 0 && index < GetCount() ? nodes_[index]->GetData() : nullptr;
    }

    // Takes the block at `index` out of the list without destroying it.
    std::unique_ptr<T> Release(int index) {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return std::move(Unlink(index)->data_);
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
    // Takes the node at a valid `index` out of the chain and the table.
    std::unique_ptr<ListNode<T>> Unlink(int index) {
        std::unique_ptr<ListNode<T>>& slot = index == 0 ? head_ : nodes_[index - 1]->next_;
        std::unique_ptr<ListNode<T>> gone = std::move(slot);
        slot = std::move(gone->next_);
        nodes_.erase(nodes_.begin() + index);
        return gone;
    }

    std::unique_ptr<ListNode<T>> head_;
    std::vector<ListNode<T>*> nodes_;  // every node in order, for appends and indices
};

}  // namespace tavrel
