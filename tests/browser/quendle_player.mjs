// What Quendle's three games share for a player on the page: the win popup's coins and the way back to the choice of
// character.

/// The coins that the round's counter shows.
export async function coins(hand) {
  return Number(await hand.read("Coin Counter/Amount"));
}

/// Whether the round has ended in the win or the lose popup.
export async function isOver(hand) {
  return (await hand.canTap("PopupWinQuendleClone.buttonNoThanks")) ||
         (await hand.canTap("PopupLoseQuendleClone.buttonAdsRevive"));
}

/// Waits for the win popup, takes its coins without an advertisement and answers how many came.
export async function claimWin(hand, timeout = 60000) {
  await hand.untilTappable("PopupWinQuendleClone.buttonNoThanks", timeout);
  const before = await coins(hand);
  await hand.tap("PopupWinQuendleClone.buttonNoThanks");
  await hand.untilTappable("PopupWinQuendleClone.buttonNext");
  let shown = before;
  await hand.until("the coins to be counted", async () => {
    const now = await coins(hand);
    const settled = now == shown && now != before;
    shown = now;
    return settled;
  }, 10000).catch(() => {});
  return shown - before;
}

/// From the win popup home, which is the choice of character over the hub.
export async function leaveWon(hand) {
  await hand.tap("PopupWinQuendleClone.buttonHome");
  await hand.untilTappable("PopupSelectPlayer.buttonCharacterQuendle");
}
