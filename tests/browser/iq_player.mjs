// Wins the first IQ test as a pupil who has learnt the question table by heart: each question is known by what the
// blackboard shows, and its right answer tapped; at the target the knife ends the round.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { root } from "./harness.mjs";
import { claimWin } from "./quendle_player.mjs";

const kTable = join(root, "assets", "resources", "database", "quendle_question.yaml");
const kKnife = "QuendleIQManager.knifeButton";

const plain = (text) => text.replace(/<[^>]*>/g, "").trim();

/// The rows of the question table: the fields that tell a question, and its right answer's number.
function questions(yaml = readFileSync(kTable, "utf8")) {
  const rows = [];
  for (const line of yaml.split("\n")) {
    const field = /^\s*(-\s+)?(\w+):\s*(.*)$/.exec(line);
    if (!field) continue;
    if (field[1]) rows.push({});
    const value = field[3].startsWith('"') ? JSON.parse(field[3]) : field[3];
    if (rows.length) rows.at(-1)[field[2]] = value;
  }
  return rows.filter((row) => row.questionId);
}

/// What the blackboard shows, and the row of the table that asks it; none while there is none.
async function onTheBoard(hand, rows) {
  const [text, second, picture] = await hand.askAll(["fields Blackboard Text/Question",
                                                     "fields Blackboard Text/Second Line",
                                                     "fields Blackboard Text/Picture"]);
  // Between two questions the board may be empty, and a question is written on it a moment before it is read.
  if (!text.objects.length || !second.objects.length) return {};
  const shown = picture.objects[0];
  const image = shown?.active &&
                shown.components.find((component) => component.class == "Image").fields.sprite.replace(/^.*\//, "");
  const [asked, then] = [text, second].map((line) => plain(line.objects[0]?.text ?? ""));
  const fits = (row) => (image ? image.replace(/\.[^.]*$/, "") == row.questionContent
                                : plain(row.questionContent ?? "") == asked);
  const row = rows.find((candidate) => plain(candidate.questionContent2 ?? "") == then && fits(candidate));
  return { row, shown: `${asked} ${then} ${image || ""}` };
}

/// Plays the round to its win and answers the coins that the win brought.
export async function playIq(hand) {
  const rows = questions();
  let last = null;
  for (let answered = 0; answered < 40; ++answered) {
    let shown = "nothing";
    const next = await hand.until("a question or the knife", async () => {
      if (await hand.canTap(kKnife)) return "knife";
      if (!(await hand.canTap("Answers/Answer 1"))) return null;
      const board = await onTheBoard(hand, rows);
      shown = board.shown ?? shown;
      return board.row != last && board.row;
    }, 30000).catch((error) => {
      throw new Error(`${error.message}; the board showed ${shown}`);
    });
    if (next == "knife") {
      await hand.tap(kKnife);
      return claimWin(hand);
    }
    await hand.tap(`Answers/Answer ${next.answerCorrect}`);
    last = next;
  }
  throw new Error("The round never ended");
}
