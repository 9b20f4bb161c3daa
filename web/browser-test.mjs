// The browser test of the WebAssembly build. Headless Debian chromium (WebGL2 through SwiftShader)
// opens the page, the bot plays a few game minutes through the page query, and the page's console
// must show the bot's purchases and no error. The page is then reloaded without the bot: the
// state it starts from must be the state the first run ended with, read back from IndexedDB.
// A screenshot of the first run is checked for real content (a rendered island, not one colour).
//
// Usage: node web/browser-test.mjs BUILD_DIR OUT_DIR   (scripts/test-web runs it)
// Writes OUT_DIR/screenshot.png (1280x720 during play), OUT_DIR/screenshot-phone.png (after the
// reload, 360x640 at twice the pixels), OUT_DIR/console-1.log and console-2.log; prints the figures.
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { createServer as createHttpsServer } from "node:https";
import { mkdirSync, readFileSync, writeFileSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { join, extname, resolve } from "node:path";
import { tmpdir } from "node:os";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const [buildDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!buildDir || !outDir) {
  console.error("usage: node browser-test.mjs BUILD_DIR OUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

// Game time: every frame plays 0.1 s, so 1200 frames are two game minutes (the bot's first
// purchases come at about 40 s, the first world check at the first minute).
const FRAMES = Number(process.env.MEADOWHIVE_WEB_FRAMES || 1200);
const RUN_QUERY = () => `?autoplay=1&seed=7&dt=0.1&frames=${FRAMES}&check=1&stats=1&MEADOWHIVE_REPORT_ENDPOINT=${reportEndpoint}`;
const RELOAD_QUERY = "?seed=7&frames=60&check=1";
const TIMEOUT_MS = 15 * 60 * 1000;

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const name = new URL(req.url, "http://x").pathname.replace(/^\/$/, "/index.html");
  if (!/^\/[\w.-]+$/.test(name)) {
    res.writeHead(404).end();
    return;
  }
  try {
    const body = readFileSync(join(buildDir, name));
    res.writeHead(200, { "Content-Type": types[extname(name)] || "application/octet-stream" }).end(body);
  } catch {
    res.writeHead(404).end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// The report point: an HTTPS endpoint of the test's own (a throwaway self-signed certificate,
// which this browser is told to accept), so the reports' fetch transport is played end to end.
const certDir = mkdtempSync(join(tmpdir(), "meadowhive-cert-"));
execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                         "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", join(certDir, "key.pem"),
                         "-out", join(certDir, "cert.pem")], { stdio: "ignore" });
const reports = [];
const reportServer = createHttpsServer(
  { key: readFileSync(join(certDir, "key.pem")), cert: readFileSync(join(certDir, "cert.pem")) },
  (req, res) => {
    reports.push(req.url);
    res.writeHead(200, { "Access-Control-Allow-Origin": "*" }).end();
  });
await new Promise((ok) => reportServer.listen(0, "127.0.0.1", ok));
const reportEndpoint = `https://127.0.0.1:${reportServer.address().port}`;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures.push(what);
}

const profile = mkdtempSync(join(tmpdir(), "meadowhive-chromium-"));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  userDataDir: profile,  // IndexedDB must outlive the reload
  args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
         "--window-size=1280,720", "--autoplay-policy=no-user-gesture-required", "--ignore-certificate-errors"],
  defaultViewport: { width: 1280, height: 720 },
});

// Runs the page until `until(lines)` holds after a console line; returns the lines and errors.
async function play(page, query, until, name) {
  const lines = [];
  const errors = [];
  let done;
  const finished = new Promise((ok) => (done = ok));
  const onConsole = (m) => {
    const text = m.text();
    lines.push(`[${m.type()}] ${text}`);
    if (m.type() === "error" || /^ERROR: /.test(text)) errors.push(text);
    if (until(lines)) done();
  };
  const onError = (e) => {
    errors.push(`page error: ${e.message}`);
    done();
  };
  page.on("console", onConsole);
  page.on("pageerror", onError);
  const started = Date.now();
  await page.goto(base + query, { waitUntil: "load" });
  let timer;
  const timedOut = new Promise((ok) => (timer = setTimeout(() => ok("timeout"), TIMEOUT_MS)));
  const result = await Promise.race([finished, timedOut]);
  clearTimeout(timer);
  page.off("console", onConsole);
  page.off("pageerror", onError);
  writeFileSync(join(outDir, `console-${name}.log`), lines.join("\n") + "\n");
  return { lines, errors, timedOut: result === "timeout", seconds: (Date.now() - started) / 1000 };
}

const page = await browser.newPage();
// The screenshot is taken while the bot plays, after the first game minute.
let shot = null;
page.on("console", async (m) => {
  if (!shot && /\[autoplay 01:0\d\.\d\] minute:/.test(m.text())) shot = page.screenshot({ path: join(outDir, "screenshot.png") });
});
// The run's end saves; the reload waits until that save's copy has reached IndexedDB.
const storedAfterEnd = (lines) => {
  const ended = lines.findIndex((l) => /page run ended/.test(l));
  return ended >= 0 && lines.slice(ended).some((l) => /progress (stored in|could not be stored)/.test(l));
};
const first = await play(page, RUN_QUERY(), storedAfterEnd, "1");
const stored = storedAfterEnd(first.lines) && !first.lines.some((l) => /progress could not be stored/.test(l));
check(!first.timedOut, `the first run ended within ${TIMEOUT_MS / 60000} minutes (took ${first.seconds.toFixed(0)} s)`);
check(first.errors.length === 0, `no error in the first run's console${first.errors.length ? ": " + first.errors.slice(0, 5).join(" | ") : ""}`);
const purchases = first.lines.filter((l) => /\[autoplay [\d:.]+\] bought /.test(l));
check(purchases.length > 0, `the bot bought something (${purchases.length} purchase lines, e.g. "${(purchases[0] || "").replace(/^\[\w+\] /, "")}")`);
check(first.lines.some((l) => /world check passed at minute/.test(l)), "the world check passed in the browser");
const endState = (first.lines.find((l) => /state end: /.test(l)) || "").replace(/^.*state end: /, "");
check(endState !== "", `the first run printed its end state (${endState})`);
check(stored, "the end's save was copied to IndexedDB");
const sent = first.lines.filter((l) => /发送消息：/.test(l)).length;
check(sent > 0 && reports.some((u) => /^\/error\?app=/.test(u)),
      `the game's reports reached the report point through the browser's fetch (${sent} sent, ${reports.length} received, e.g. ${reports[0]})`);
const stats = (first.lines.find((l) => /frame stats: /.test(l)) || "").replace(/^.*frame stats: /, "");

if (shot) await shot;
// Real content: many colours and no colour covering most of the picture (a blank or one-colour
// canvas fails both; a scene darkened behind a stand-in advertisement still passes).
function checkPicture(file, what) {
  try {
    const png = PNG.sync.read(readFileSync(join(outDir, file)));
    const counts = new Map();
    for (let i = 0; i < png.data.length; i += 4 * 7) {
      const key = png.data[i] << 16 | png.data[i + 1] << 8 | png.data[i + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const top = Math.max(...counts.values()) / (png.data.length / (4 * 7));
    check(counts.size > 500 && top < 0.5,
          `${what} shows a rendered scene (${png.width}x${png.height}, ${counts.size} colours, the commonest covers ${(100 * top).toFixed(0)}%)`);
  } catch (e) {
    check(false, `${what} was taken (${e.message})`);
  }
}
checkPicture("screenshot.png", "the screenshot during play");

// The reload comes in at a phone's size and with touch, as a player opening the link on a phone.
await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
const reloadedAt = Date.now();
const second = await play(page, RELOAD_QUERY, (lines) => lines.some((l) => /page run ended/.test(l)), "2");
await page.screenshot({ path: join(outDir, "screenshot-phone.png") });
// A finger on the page starts the sound (browsers allow it only after a touch): it starts, or the
// game says it plays silently.
const soundLines = [];
page.on("console", (m) => {
  if (/^sound/.test(m.text())) soundLines.push(m.text());
});
await page.touchscreen.tap(180, 400);
for (let i = 0; i < 50 && soundLines.length === 0; ++i) await new Promise((ok) => setTimeout(ok, 100));
check(soundLines.length > 0, `the first touch starts the sound or says why not (${soundLines.join(" | ")})`);

// Without WebGL2 the page says so instead of loading the game.
const bare = await browser.newPage();
await bare.evaluateOnNewDocument(() => {
  const real = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    return kind === "webgl2" ? null : real.call(this, kind, ...rest);
  };
});
await bare.goto(base, { waitUntil: "load" });
const message = await bare.$eval("#status", (e) => e.textContent);
const loaded = await bare.evaluate(() => Array.from(document.scripts).some((s) => /meadowhive\.js$/.test(s.src)));
check(/needs WebGL 2/.test(message) && !loaded, `without WebGL2 the page says so and loads nothing ("${message.slice(0, 60)}…")`);
await bare.close();
checkPicture("screenshot-phone.png", "the phone-sized screenshot after the reload");
// The reloaded game's first save keeps the record it read as a backup (a rename where no hard
// link can be had) and leaves no temporary file behind.
const files = await page.evaluate(() => Module.FS.readdir("/data").filter((f) => f !== "." && f !== ".."));
const backups = files.filter((f) => /\.bak\d*$/.test(f));
check(backups.length > 0 && backups.every((b) => files.includes(b.replace(/\.bak\d*$/, ""))) &&
      !files.some((f) => /\.tmp$/.test(f)), `the data folder holds each record with its backups and no temporary file (${files.join(", ")})`);
const startState = (second.lines.find((l) => /state start: /.test(l)) || "").replace(/^.*state start: /, "");
check(!second.timedOut && second.errors.length === 0, `the reloaded page ran without error${second.errors.length ? ": " + second.errors.slice(0, 5).join(" | ") : ""}`);
// Booster time runs on the wall clock, which went on between the end and the reload: their
// seconds may only have dropped by that much. Everything else must be the same.
function split(state) {
  const m = state.match(/^(.*)boosters \[(.*)\]$/);
  if (!m) return null;
  const boosters = m[2] ? m[2].split(",").map((b) => b.split(":")) : [];
  return { rest: m[1], boosters };
}
const before = split(endState);
const after = split(startState);
const waited = (Date.now() - reloadedAt) / 1000 + 1;
const sameBoosters = before && after && before.boosters.length === after.boosters.length &&
  before.boosters.every(([name, left], i) => {
    const [name2, left2] = after.boosters[i];
    const dropped = Number(left) - Number(left2);
    return name === name2 && dropped >= 0 && dropped <= waited;
  });
check(before && after && before.rest === after.rest && sameBoosters,
      `after the reload the game starts where the first run ended:\n  end:   ${endState}\n  start: ${startState}`);

await browser.close();
server.close();
reportServer.close();
rmSync(profile, { recursive: true, force: true });
rmSync(certDir, { recursive: true, force: true });

const size = ["meadowhive.js", "meadowhive.wasm", "meadowhive.data", "index.html"]
  .map((f) => statSync(join(buildDir, f)).size).reduce((a, b) => a + b, 0);
console.log(`web figures: page download ${(size / 1048576).toFixed(1)} MiB; first run ${FRAMES} frames in ${first.seconds.toFixed(0)} s; frame stats: ${stats}`);
console.log(`${failures.length ? "browser test FAILED" : "browser test passed"}: ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
