#pragma once

/// The names of the game's scenes.
namespace rq::SceneDefine {

inline constexpr char MainMenu[] = "Main Menu";
inline constexpr char RovatFeeding[] = "Rovat - Feeding";
inline constexpr char RovatCrazy[] = "Rovat - Crazy";
inline constexpr char RovatJigsaw[] = "Rovat - Jigsaw";
inline constexpr char QuendleIQTest[] = "Quendle IQ Test";
inline constexpr char QuendleTrap[] = "Quendle Trap";
inline constexpr char QuendleInvaders[] = "Quendle Invaders";

}  // namespace rq::SceneDefine
