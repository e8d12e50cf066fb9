#pragma once
// Counted ownership. Every node, action and picture derives from Ref; a Handle
// holds one count, a raw pointer only names the object.
#include <cstddef>
#include <utility>

namespace pf {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() const { ++count_; }
  void release() const {
    if (--count_ == 0) delete this;
  }
  int referenceCount() const { return count_; }

 private:
  mutable int count_ = 0;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Handle(const Handle& o) : Handle(o.p_) {}
  Handle(Handle&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Handle(const Handle<U>& o) : Handle(o.get()) {}
  ~Handle() {
    if (p_) p_->release();
  }
  Handle& operator=(Handle o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // A handle that is kept may be read as the pointer it holds; a fresh one
  // (a temporary) may not, since nothing would own what the pointer names.
  operator T*() const& { return p_; }
  operator T*() const&& = delete;

 private:
  T* p_ = nullptr;
};

// Makes a counted object; the handle is its first owner.
template <class T, class... Args>
Handle<T> make(Args&&... args) {
  return Handle<T>(new T(std::forward<Args>(args)...));
}

}  // namespace pf
