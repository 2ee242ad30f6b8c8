// The controller base and what a controller may ask of the platform. A controller holds
// references to its widgets and the values parsed from them; the runtime creates it when its
// screen loads, binds its widgets and operations by name, and calls its start and frame hooks.
// Controllers never call each other and never see a host's display.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <string>
#include <string_view>

#include "core/number_format.h"
#include "core/number_rules.h"
#include "core/widgets.h"

namespace engcalc {

enum class Key { Escape };

// What a host does for the app. The runtime's Host adds what only the runtime asks of it; no
// operation is declared twice.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool IsAndroid() const = 0;
  virtual bool KeyHeld(Key key) const = 0;
  virtual void Quit() = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void Log(std::string_view line) = 0;
  virtual const NumberFormat& Format() const = 0;
  // Whether the calculator screens round their results to hundredths (core/number_rules.h).
  virtual Precision ResultPrecision() const = 0;

  // A service that only some screens use (the advertising SDK), found by its type; nullptr
  // when the host offers none. The key is an address, so no run-time type information is
  // needed.
  template <class T>
  T* Find() {
    return static_cast<T*>(Service(&kServiceKey<T>));
  }

  template <class T>
  static constexpr char kServiceKey = 0;

 protected:
  virtual void* Service(const void* key) = 0;
};

// Loads the named screen in place of the current one once the running event returns (the
// runtime does).
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void LoadScreen(std::string_view screen) = 0;
};

// A bound operation: a small callable (a lambda capturing a pointer or two) kept inline, so
// binding a screen's operations allocates nothing and instantiates little code.
class BoundOperation {
 public:
  template <class F>
  static BoundOperation Of(F run) {
    static_assert(sizeof(F) <= kSize && std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "an operation captures at most two pointers");
    BoundOperation op;
    ::new (static_cast<void*>(op.storage_)) F(run);
    op.run_ = [](const void* f, std::string_view argument) {
      (*std::launder(static_cast<const F*>(f)))(argument);
    };
    return op;
  }
  void operator()(std::string_view argument) const { run_(storage_, argument); }

 private:
  static constexpr size_t kSize = 2 * sizeof(void*);
  alignas(void*) unsigned char storage_[kSize] = {};
  void (*run_)(const void*, std::string_view) = nullptr;
};

// Connects a controller's widget references and operations to the layout, by name.
class Binder {
 public:
  virtual ~Binder() = default;
  virtual void Widget(std::string_view name, InputField*& field) = 0;
  virtual void Widget(std::string_view name, Label*& label) = 0;
  virtual void Widget(std::string_view name, Dropdown*& list) = 0;
  virtual void Widget(std::string_view name, Figure*& figure) = 0;
  virtual void Add(std::string_view name, BoundOperation run) = 0;

  // An operation without an argument, such as a parse or compute operation.
  template <class F>
  void Operation(std::string_view name, F run) {
    Add(name, BoundOperation::Of([run](std::string_view) { run(); }));
  }
  // An operation that takes the argument its button carries.
  template <class F>
  void OperationWithArgument(std::string_view name, F run) {
    Add(name, BoundOperation::Of(run));
  }
};

class ScreenController {
 public:
  virtual ~ScreenController() = default;
  ScreenController() = default;
  ScreenController(const ScreenController&) = delete;
  ScreenController& operator=(const ScreenController&) = delete;

  // Declares the controller's widget fields and public operations.
  virtual void Bind(Binder& binder) = 0;
  // Runs once when the screen loads, before the first frame.
  virtual void Start() {}
  // Runs once per frame; only controllers that say they have a frame hook are called.
  virtual void Frame() {}
  virtual bool HasFrameHook() const { return false; }

  void Attach(Platform& platform, Navigator& navigator) {
    platform_ = &platform;
    navigator_ = &navigator;
  }

 protected:
  Platform& platform() const { return *platform_; }
  void LoadScreen(std::string_view screen) const { navigator_->LoadScreen(screen); }
  const NumberFormat& format() const { return platform_->Format(); }
  // The precision setting in force; a calculation passes it to the pure functions it calls.
  Precision precision() const { return platform_->ResultPrecision(); }

  // ParseNumber of the field's whole text; throws ParseError, which ends the caller.
  float Parse(const InputField& field) const { return ParseNumber(field.text, format()); }
  std::string Text(float value) const { return NumberText(value, format()); }
  std::string Stored(std::string_view text) const { return LocalizedStoredText(text, format()); }

 private:
  Platform* platform_ = nullptr;
  Navigator* navigator_ = nullptr;
};

}  // namespace engcalc
