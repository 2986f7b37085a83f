#pragma once
// A first-in first-out queue over one ring of storage: once it has grown to the most it ever held, pushing and
// popping allocate nothing (a deque gives back and takes new blocks as its items move through it).

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T> class RingQueue {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }

    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }

    /// Drops the head; its slot is reset so that it holds nothing alive.
    void pop_front()
    {
        slots_[head_] = T{};
        head_ = Next(head_);
        --count_;
    }

    template <class... A> T& emplace_back(A&&... args)
    {
        if (count_ == slots_.size()) {
            Grow();
        }
        T& slot = slots_[(head_ + count_) % slots_.size()];
        slot = T(std::forward<A>(args)...);
        ++count_;
        return slot;
    }
    void push_back(T value) { emplace_back(std::move(value)); }

    /// Empties the queue and keeps its storage.
    void clear()
    {
        while (!empty()) {
            pop_front();
        }
        head_ = 0;
    }

    class const_iterator {
    public:
        const_iterator(const RingQueue* queue, size_t index)
            : queue_(queue)
            , index_(index)
        {
        }
        const T& operator*() const { return queue_->slots_[(queue_->head_ + index_) % queue_->slots_.size()]; }
        const T* operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const RingQueue* queue_;
        size_t index_;
    };
    /// Items from the head to the tail.
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    size_t Next(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

    void Grow()
    {
        std::vector<T> bigger(slots_.empty() ? 8 : slots_.size() * 2);
        for (size_t k = 0; k < count_; ++k) {
            bigger[k] = std::move(slots_[(head_ + k) % slots_.size()]);
        }
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};

} // namespace engine
