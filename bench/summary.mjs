// The benchmarks of `make bench` in one run, and a table of every figure beside its goal at the
// end, read back from what they printed:
//   node bench/summary.mjs run LOG COMMAND [ARG…]   runs COMMAND, its output shown and added to LOG;
//                                                   exits with its status
//   node bench/summary.mjs table LOG                the table of the figures in LOG
// Each bench prints a figure as a line of its own format: the native ratios and the every-float
// check ("NAME  MEASURED  GOAL met|MISSED"), the steam sets (one row per set, its ratio to the
// IAPWS97 package last but one), the page ("ok  |MISS NAME VALUE goal GOAL DETAIL").
import { spawn } from "node:child_process";
import { appendFileSync, readFileSync } from "node:fs";

const [mode, log, ...command] = process.argv.slice(2);

function run() {
  const child = spawn(command[0], command.slice(1), { stdio: ["inherit", "pipe", "pipe"] });
  for (const [from, to] of [[child.stdout, process.stdout], [child.stderr, process.stderr]]) {
    from.on("data", (chunk) => {
      to.write(chunk);
      appendFileSync(log, chunk);
    });
  }
  child.on("error", (error) => {
    console.error(`bench: ${command[0]}: ${error.message}`);
    process.exit(2);
  });
  child.on("close", (code, signal) => process.exit(code ?? (signal ? 2 : 0)));
}

function figures(text) {
  const rows = [];
  let mismatches = null;
  for (const line of text.split("\n")) {
    let m;
    if ((m = /^NumberText mismatches:?\s*(\d+)/.exec(line))) mismatches = Number(m[1]);
    if ((m = /^(ok  |MISS) (.{44}) +(.+?)   goal (.+?) {2,}/.exec(line)) || (m = /^(ok  |MISS) (.{44}) +(.+?)   goal (\S+(?: \S+)*)\s*$/.exec(line))) {
      rows.push({ name: m[2].trim(), value: m[3].trim(), goal: m[4].trim(), met: m[1] === "ok  " });
    } else if ((m = /^(.{42}) +([\d.]+) +([\d.]+) (met|MISSED.*)$/.exec(line))) {
      const name = m[1].trim();
      const cpu = /CPU seconds/.test(name);
      const unit = cpu ? " CPU-s" : "x";
      const detail = cpu && mismatches !== null ? `, ${mismatches} mismatches` : "";
      rows.push({ name, value: `${m[2]}${unit}${detail}`, goal: `<= ${m[3]}${unit}${cpu ? ", 0 mismatches" : ""}`, met: m[4] === "met" });
    } else if ((m = /^(\S+) +([\d.]+) +\S+ +\S+ +\S+ +(\d+)x +\S+ +\S+ +(met|MISSED)$/.exec(line))) {
      rows.push({ name: `IF97 ${m[1]}: IAPWS97 package / ours (${m[2]} ns a set)`, value: `${m[3]}x`, goal: ">= 100x", met: m[4] === "met" });
    }
  }
  return rows;
}

function table() {
  const rows = figures(readFileSync(log, "utf8"));
  const width = (k, title) => Math.max(title.length, ...rows.map((r) => r[k].length));
  const [n, v, g] = [width("name", "figure"), width("value", "measured"), width("goal", "goal")];
  const line = (a, b, c, d) => `${a.padEnd(n)}  ${b.padStart(v)}  ${c.padEnd(g)}  ${d}`;
  console.log(`\nbench summary: ${rows.length} figures, ${rows.filter((r) => !r.met).length} goals missed`);
  console.log(line("figure", "measured", "goal", ""));
  for (const r of rows) console.log(line(r.name, r.value, r.goal, r.met ? "met" : "MISSED"));
}

if (mode === "run" && log && command.length) run();
else if (mode === "table" && log && !command.length) table();
else {
  console.error("usage: summary.mjs run LOG COMMAND [ARG…] | table LOG");
  process.exit(2);
}
