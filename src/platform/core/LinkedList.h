#pragma once

namespace platform {

/// Membership of a `LinkedList`. An item leaves its list when it is destroyed, so neither has to outlive the other.
class Link {
public:
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) = delete;
    ~Link() { Unlink(); }

    void Unlink() {
        if (!m_Next) return;
        m_Previous->m_Next = m_Next;
        m_Next->m_Previous = m_Previous;
        m_Previous = m_Next = nullptr;
    }

private:
    template <class T>
    friend class LinkedList;

    Link* m_Previous = nullptr;
    Link* m_Next = nullptr;
};

/// A list of items that derive from `Link`. It owns nothing and never allocates.
template <class T>
class LinkedList {
public:
    LinkedList() { m_Head.m_Previous = m_Head.m_Next = &m_Head; }
    LinkedList(const LinkedList&) = delete;
    ~LinkedList() {
        while (PopFront()) {
        }
    }

    T* Front() const { return ItemAt(m_Head.m_Next); }
    T* Back() const { return ItemAt(m_Head.m_Previous); }
    T* After(const T& item) const { return ItemAt(item.m_Next); }
    T* Before(const T& item) const { return ItemAt(item.m_Previous); }

    /// Moves `item` here from wherever it is; a null `previous` puts it first.
    void InsertAfter(T* previous, T& item) {
        Link& link = item;
        link.Unlink();
        link.m_Previous = previous ? static_cast<Link*>(previous) : &m_Head;
        link.m_Next = link.m_Previous->m_Next;
        link.m_Previous->m_Next = link.m_Next->m_Previous = &link;
    }
    void PushBack(T& item) { InsertAfter(Back(), item); }

    T* PopFront() {
        T* front = Front();
        if (front) front->Unlink();
        return front;
    }

private:
    T* ItemAt(Link* link) const { return link == &m_Head ? nullptr : static_cast<T*>(link); }

    Link m_Head;
};

}  // namespace platform
