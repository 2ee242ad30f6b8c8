// The calls of the steam screens' model as the page's library module "steam" answers them
// (library_module.cpp) and the app asks them (library_remote.cpp): one list, a call's number its
// place in it. The model, with the IF97 library it computes with, runs inside that module; the
// app sends a call's arguments as bytes and reads its answers back from bytes, each struct
// written and read by its one Fields function below. Both sides are built by the same compiler
// for the same target, so a trivially copyable value (an index, a State, a point) travels as its
// bytes; texts as their length and bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/number_format.h"
#include "thermal/steam_calls.h"
#include "thermal/steam_model.h"
#include "thermal/steam_system_model.h"

namespace engcalc::library_calls {

// The screens' calls (steam_calls::kAnswerCalls, numbered alike here), then the diagrams'.
inline constexpr auto kCalls = std::tuple_cat(
    steam_calls::kAnswerCalls, std::tuple{&steam_screen::PropertiesDiagram, &steam_screen::SaturationDiagram});

// The most bytes a call's arguments and its answers may take (typed texts are short; a longer
// input is refused with a message before it is sent).
inline constexpr size_t kArgumentCapacity = 16384;
inline constexpr size_t kAnswerCapacity = 32768;

using steam_calls::ForCall;
using steam_calls::Signature;

// The number of the call F.
template <auto F>
constexpr int NumberOf() {
  return steam_calls::NumberOf<F>(kCalls);
}

// The fields of each struct, in one order for writing and reading; V is a ByteWriter or a
// ByteReader, T the struct, const when written.
template <class T, class U>
concept Is = std::is_same_v<std::remove_const_t<T>, U>;

// The base B of `t`, as const as `t`.
template <class B, class T>
auto& Base(T& t) {
  if constexpr (std::is_const_v<T>) {
    return static_cast<const B&>(t);
  } else {
    return static_cast<B&>(t);
  }
}

template <class V>
void Fields(V& v, Is<NumberFormat> auto& f) {
  v(f.decimal, f.group, f.positive, f.negative, f.nan, f.positiveInfinity, f.negativeInfinity);
}

// A struct's base classes come first, as values of their own.
template <class V>
void Fields(V& v, Is<steam_screen::Units> auto& u) {
  v(u.pressureUnit, u.temperatureUnit, u.energyUnit);
}
template <class V>
void Fields(V& v, Is<steam_screen::StateTexts> auto& in) {
  v(Base<steam_screen::Units>(in), in.mode, in.pressure, in.temperature);
}
template <class V>
void Fields(V& v, Is<steam_screen::PropertiesInputs> auto& in) {
  v(Base<steam_screen::StateTexts>(in), in.enthalpy, in.entropy, in.quality);
}
template <class V>
void Fields(V& v, Is<steam_screen::PropertiesAnswers> auto& a) {
  v(a.phase, a.pressure, a.temperature, a.density, a.volume, a.enthalpy, a.entropy, a.internalEnergy, a.cp, a.cv,
    a.speed, a.viscosity, a.kinematicViscosity, a.conductivity, a.prandtl, a.quality, a.message, a.invalid, a.state);
}
template <class V>
void Fields(V& v, Is<steam_screen::SaturationAnswers> auto& a) {
  v(a.pressure, a.temperature, a.liquidDensity, a.vapourDensity, a.liquidVolume, a.vapourVolume, a.liquidEnthalpy,
    a.vapourEnthalpy, a.latentHeat, a.liquidEntropy, a.vapourEntropy, a.liquidViscosity, a.vapourViscosity,
    a.liquidConductivity, a.vapourConductivity, a.surfaceTension, a.message, a.invalid, a.saturation);
}
template <class V>
void Fields(V& v, Is<steam_screen::PipeFlowInputs> auto& in) {
  v(in.state, in.roughnessPreset, in.pressureUnit, in.temperatureUnit, in.flowUnit, in.pressure, in.temperature,
    in.flow, in.diameter, in.length, in.roughness, in.velocityTarget);
}
template <class V>
void Fields(V& v, Is<steam_screen::PipeFlowAnswers> auto& a) {
  v(a.density, a.viscosity, a.velocity, a.reynolds, a.friction, a.pressureDrop, a.outletPressure,
    a.diameterForTarget, a.message, a.warning, a.invalid);
}

template <class V>
void Fields(V& v, Is<steam_system_screen::SystemUnits> auto& u) {
  v(u.pressureUnit, u.temperatureUnit, u.energyUnit, u.flowUnit, u.powerUnit);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::BoilerTexts> auto& in) {
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure, in.temperature, in.quality, in.steamFlow,
    in.feedPressure, in.feedTemperature, in.blowdown, in.efficiency, in.steamState, in.feedwater, in.fuel,
    in.heatingValue);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::BoilerAnswers> auto& a) {
  v(a.steamTemperature, a.steamEnthalpy, a.feedwaterEnthalpy, a.blowdownEnthalpy, a.feedwaterFlow, a.blowdownFlow,
    a.heatOutput, a.fuelHeat, a.fuel, a.message, a.invalid);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::FlashTexts> auto& in) {
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure, in.temperature, in.quality, in.flow, in.vesselPressure,
    in.inletState);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::FlashAnswers> auto& a) {
  v(a.inletEnthalpy, a.vesselTemperature, a.flashFraction, a.flashSteam, a.condensate, a.flashEnthalpy,
    a.condensateEnthalpy, a.message, a.invalid);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::ValveTexts> auto& in) {
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure, in.temperature, in.quality, in.flow, in.outletPressure,
    in.targetTemperature, in.waterPressure, in.waterTemperature, in.inletState, in.desuperheat);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::ValveAnswers> auto& a) {
  v(a.inletEnthalpy, a.valveTemperature, a.valvePhase, a.valveQuality, a.superheat, a.waterFlow, a.outletFlow,
    a.outletEnthalpy, a.message, a.invalid);
}
template <class V, int I>
void Fields(V& v, Is<steam_system_screen::HeaderInletTexts<I>> auto& in) {
  v(in.state, in.pressure, in.temperature, in.quality, in.flow);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::HeaderTexts> auto& in) {
  using steam_system_screen::HeaderInletTexts;
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure);
  Fields<V, 1>(v, Base<HeaderInletTexts<1>>(in));
  Fields<V, 2>(v, Base<HeaderInletTexts<2>>(in));
  Fields<V, 3>(v, Base<HeaderInletTexts<3>>(in));
  Fields<V, 4>(v, Base<HeaderInletTexts<4>>(in));
}
template <class V>
void Fields(V& v, Is<steam_system_screen::HeaderAnswers> auto& a) {
  v(a.totalFlow, a.mixedEnthalpy, a.temperature, a.phase, a.quality, a.superheat, a.message, a.invalid);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::DeaeratorTexts> auto& in) {
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure, in.vent, in.feedwaterFlow, in.condensatePressure,
    in.condensateTemperature, in.condensateFlow, in.waterPressure, in.waterTemperature, in.steamPressure,
    in.steamTemperature, in.steamState);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::DeaeratorAnswers> auto& a) {
  v(a.feedwaterTemperature, a.steamFlow, a.waterFlow, a.ventFlow, a.message, a.invalid);
}
template <class V>
void Fields(V& v, Is<steam_system_screen::TurbineTexts> auto& in) {
  v(Base<steam_system_screen::SystemUnits>(in), in.pressure, in.temperature, in.outletPressure, in.efficiency,
    in.outletTemperature, in.flow, in.power, in.generator, in.inletState, in.solve, in.basis);
}
// The expansion the diagram is drawn from stays with the model.
template <class V>
void Fields(V& v, Is<steam_system_screen::TurbineAnswers> auto& a) {
  v(a.inletEnthalpy, a.inletEntropy, a.isentropicEnthalpy, a.outletEnthalpy, a.outletEntropy, a.outletTemperature,
    a.outletPhase, a.outletQuality, a.efficiency, a.flow, a.shaftPower, a.electricPower, a.steamRate, a.message, a.invalid,
    a.diagram);
}

// Writes values into `capacity` bytes at `at`; Ok() false once one did not fit (the rest is
// then dropped).
class ByteWriter {
 public:
  ByteWriter(unsigned char* at, size_t capacity) : at_(at), capacity_(capacity) {}

  template <class... T>
  void operator()(const T&... values) {
    (Put(values), ...);
  }
  bool Ok() const { return ok_; }
  size_t Size() const { return size_; }

 private:
  [[gnu::noinline]] void Bytes(const void* from, size_t n) {
    if (!ok_ || n > capacity_ - size_) {
      ok_ = false;
      return;
    }
    if (n > 0) std::memcpy(at_ + size_, from, n);
    size_ += n;
  }
  void Length(size_t n) {
    const uint32_t length = static_cast<uint32_t>(n);
    if (length != n) ok_ = false;
    Bytes(&length, sizeof length);
  }
  // One call for every text: a struct of texts is a few bytes of code a field.
  [[gnu::noinline]] void Text(std::string_view text) {
    Length(text.size());
    Bytes(text.data(), text.size());
  }
  template <class T>
  void Put(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      Text(value);
    } else if constexpr (std::is_array_v<T>) {
      for (const auto& e : value) Put(e);
    } else if constexpr (requires { Fields(*this, value); }) {
      Fields(*this, value);
    } else if constexpr (requires { value.data(); value.size(); }) {
      static_assert(std::is_trivially_copyable_v<typename T::value_type>);
      Length(value.size());
      Bytes(value.data(), value.size() * sizeof(typename T::value_type));
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      Bytes(&value, sizeof value);
    }
  }

  unsigned char* at_;
  size_t capacity_;
  size_t size_ = 0;
  bool ok_ = true;
};

// Reads values from `size` bytes at `at`, as ByteWriter wrote them. Ok() false once one was not
// all there (the rest is then left as it was). A reader that only checks leaves every value as
// it was: whether the bytes hold them all.
class ByteReader {
 public:
  ByteReader(const unsigned char* at, size_t size, bool checkOnly = false)
      : at_(at), size_(size), checkOnly_(checkOnly) {}

  template <class... T>
  void operator()(T&... values) {
    (Get(values), ...);
  }
  // Whether every value read was there and every byte was read.
  bool Done() const { return ok_ && used_ == size_; }

 private:
  [[gnu::noinline]] const unsigned char* Bytes(size_t n) {
    if (!ok_ || n > size_ - used_) {
      ok_ = false;
      return nullptr;
    }
    const unsigned char* from = at_ + used_;
    used_ += n;
    return from;
  }
  size_t Length() {
    uint32_t length = 0;
    if (const unsigned char* from = Bytes(sizeof length)) std::memcpy(&length, from, sizeof length);
    return length;
  }
  // One call for every text, as ByteWriter::Text.
  [[gnu::noinline]] void Text(std::string& text) {
    const size_t n = Length();
    if (const unsigned char* from = Bytes(n); from && !checkOnly_) text.assign(reinterpret_cast<const char*>(from), n);
  }
  template <class T>
  void Get(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      Text(value);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& e : value) Get(e);
    } else if constexpr (requires { Fields(*this, value); }) {
      Fields(*this, value);
    } else if constexpr (requires { value.data(); value.size(); }) {
      using E = typename T::value_type;
      const size_t n = Length();
      if (n > (size_ - used_) / sizeof(E)) {
        ok_ = false;
        return;
      }
      if (const unsigned char* from = Bytes(n * sizeof(E)); from && !checkOnly_) {
        value.resize(n);
        if (n > 0) std::memcpy(value.data(), from, n * sizeof(E));
      }
    } else {
      if (const unsigned char* from = Bytes(sizeof value); from && !checkOnly_) std::memcpy(&value, from, sizeof value);
    }
  }

  const unsigned char* at_;
  size_t size_;
  bool checkOnly_;
  size_t used_ = 0;
  bool ok_ = true;
};

}  // namespace engcalc::library_calls
