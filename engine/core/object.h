#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared with every weak handle; cleared when the object dies.
struct LifeToken {
  bool alive = true;
};

// Base of everything that weak handles, signals and variants may point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the whole run and increasing, so it also orders objects by creation.
  uint64_t get_instance_id() const { return instance_id_; }
  std::shared_ptr<const LifeToken> life_token() const { return token_; }
  virtual std::string get_class() const { return "Object"; }

 private:
  uint64_t instance_id_;
  std::shared_ptr<LifeToken> token_;
};

// A weak handle: empty once the object is destroyed. Never owns.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) token_ = object->life_token();
  }
  Ref(T& object) : Ref(&object) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.get()) {
    if (ptr_) token_ = other.token();
  }

  T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool is_valid() const { return get() != nullptr; }
  const std::shared_ptr<const LifeToken>& token() const { return token_; }
  void reset() {
    token_.reset();
    ptr_ = nullptr;
  }
  // Identity, even after death: two handles are equal when they were taken of the same object.
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return token_ == o.token();
  }
  template <typename U>
  Ref<U> cast() const {
    T* p = get();
    return Ref<U>(dynamic_cast<U*>(p));
  }

 private:
  std::shared_ptr<const LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
