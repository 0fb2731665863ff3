#pragma once
// One callable made of several lambdas, for std::visit over a variant: each
// alternative goes to the lambda that takes it.
namespace vek2 {

template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace vek2
