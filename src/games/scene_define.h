/*
 * Holds each scene name as a constant, so that its users share one spelling. Being inline, each is
 * a single object however many files include it.
 */
#pragma once

/// The names of the game's scenes.
namespace rq::SceneDefine {

inline constexpr char MAIN_MENU[] = "Main Menu";
inline constexpr char ROVAT_FEEDING[] = "Rovat - Feeding";
inline constexpr char ROVAT_CRAZY[] = "Rovat - Crazy";
inline constexpr char ROVAT_JIGSAW[] = "Rovat - Jigsaw";
inline constexpr char QUENDLE_IQ_TEST[] = "Quendle IQ Test";
inline constexpr char QUENDLE_TRAP[] = "Quendle Trap";
inline constexpr char QUENDLE_INVADERS[] = "Quendle Invaders";

}  // namespace rq::SceneDefine
