// The desktop build under playtest, at the browser page's size: it says where to tap and what each scene looks like.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { join } from "node:path";
import { root } from "./harness.mjs";

export class Reference {
  /// A run of build/release/playtest on `dataFolder`, a `width` x `height` screen.
  constructor(dataFolder, width, height) {
    this.program = spawn(join(root, "build", "release", "playtest"),
                         ["--data-dir", dataFolder, "--size", `${width}x${height}`, "--seed", "1"],
                         { stdio: ["pipe", "pipe", "inherit"] });
    this.replies = createInterface({ input: this.program.stdout })[Symbol.asyncIterator]();
  }

  /// Runs one command; throws with playtest's own words when it fails.
  async run(command) {
    this.program.stdin.write(`${command}\n`);
    const { value, done } = await this.replies.next();
    if (done) throw new Error(`playtest ended at: ${command}`);
    const reply = JSON.parse(value);
    if (!reply.ok) throw new Error(`playtest: ${command}: ${reply.error}`);
    return reply;
  }

  /// The pixel, from the top left, that a tap on `target` presses, once something covering it has gone: within 30
  /// seconds of the game's time, as `tap` waits.
  async where(target) {
    for (let tries = 120; ; --tries) {
      try {
        const { x, y } = await this.run(`where ${target}`);
        return { x, y };
      } catch (error) {
        if (!tries || !error.message.includes("can be pressed")) throw error;
        await this.run("wait 0.25");
      }
    }
  }

  async close() {
    this.program.stdin.end();
    await new Promise((resolve) => this.program.once("exit", resolve));
  }
}
