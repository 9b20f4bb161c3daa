// The browser test of the WebAssembly build, on the page as it ships: scripts/web-serve serves it
// compressed, headless Debian chromium (WebGL2 through SwiftShader) plays it.
//
// 1. The bot plays two game minutes: the console must show its purchases, the world check passing
//    and no error; the reports reach the test's HTTPS report point; a screenshot shows a scene.
//    The page's size (as served and unpacked) and its first frame are printed.
// 2. A warm reload at a phone's 390x844 with touch, from the service worker's cache: the game
//    starts where the first run ended; a finger dragged across the page walks the keeper; the
//    first touch starts the sound (or the page says why not).
// 3. Progress survives the page going away: the bot buys, then (a) the page is reloaded at once,
//    (b) the tab is closed with its unload handlers kept from running, (c) the browser process is
//    killed; each time the next start holds the purchase. (b) and (c) come a second after the
//    record holding the purchase was written: what the game wrote longer ago than that is in
//    the browser's storage.
// 4. The browser's storage refuses to store: the player is told once, and the copy is tried again
//    and stored once the storage takes it.
// 5. Offline: the server is stopped and the browser set offline; the page reloads from the service
//    worker and the bot plays (the reports fail quietly, as without a network on the desktop).
// 6. Without WebGL2 the page says so and loads nothing.
//
// Usage: node web/browser-test.mjs BUILD_DIR OUT_DIR   (scripts/test-web runs it)
// Writes OUT_DIR/screenshot.png (1280x720 during play), OUT_DIR/screenshot-phone.png (after the
// reload), OUT_DIR/console-*.log; prints the figures.
import { execFileSync, spawn } from "node:child_process";
import { createServer as createHttpsServer } from "node:https";
import { mkdirSync, readFileSync, writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { join, resolve, dirname } from "node:path";
import { tmpdir } from "node:os";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { PNG } from "pngjs";

const [buildDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!buildDir || !outDir) {
  console.error("usage: node browser-test.mjs BUILD_DIR OUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");

// Game time: every frame plays 0.1 s, so 1200 frames are two game minutes (the bot's first
// purchases come at about 40 s, the first world check at the first minute).
const FRAMES = Number(process.env.MEADOWHIVE_WEB_FRAMES || 1200);
const TIMEOUT_MS = 15 * 60 * 1000;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// The page's server: the shipped one, stopped for the offline part.
function startServer() {
  const child = spawn("python3", [join(root, "scripts/web-serve"), buildDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((ok, fail) => {
    child.stdout.on("data", (d) => {
      const m = String(d).match(/web-serve: (http:\S+)/);
      if (m) ok({ child, base: m[1] });
    });
    child.on("exit", (code) => fail(new Error(`scripts/web-serve ended (${code})`)));
  });
}
const server = await startServer();
const base = server.base;
// A test that stops on an exception takes its server with it.
process.on("exit", () => server.child.kill());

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
const BOT = (seed, frames) =>
  `?autoplay=1&seed=${seed}&dt=0.1&check=1${frames ? `&frames=${frames}` : ""}&MEADOWHIVE_REPORT_ENDPOINT=${reportEndpoint}`;

// One profile for the whole test: IndexedDB and the service worker outlive reloads, closed tabs
// and a killed browser, as on a player's machine.
const profile = mkdtempSync(join(tmpdir(), "meadowhive-chromium-"));
const asRoot = process.getuid?.() === 0;
function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--window-size=1280,720",
           "--autoplay-policy=no-user-gesture-required", "--ignore-certificate-errors", "--disable-quic",
           "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
           ...(asRoot ? ["--no-sandbox"] : [])],
    defaultViewport: { width: 1280, height: 720 },
  });
}
let browser = await launch();

// The first frame: the moment of the page's first WebGL draw call, in ms after it was opened.
async function timeFirstDraw(page) {
  await page.evaluateOnNewDocument(() => {
    for (const name of ["drawElements", "drawArrays"]) {
      const real = WebGL2RenderingContext.prototype[name];
      WebGL2RenderingContext.prototype[name] = function (...args) {
        if (window.firstDrawMs === undefined) window.firstDrawMs = performance.now();
        return real.apply(this, args);
      };
    }
  });
}
const firstDraw = async (page) => {
  for (let i = 0; i < 600; ++i, await sleep(100)) {
    const ms = await page.evaluate(() => window.firstDrawMs).catch(() => undefined);
    if (ms !== undefined) return Math.round(ms);
  }
  return null;
};

// The console of a page from now on: its lines, and the lines that are errors.
function watch(page, name) {
  const log = { lines: [], errors: [], waiters: [] };
  page.on("console", (m) => {
    const text = m.text();
    log.lines.push(`[${m.type()}] ${text}`);
    if (m.type() === "error" || /^ERROR: /.test(text)) log.errors.push(text);
    log.waiters = log.waiters.filter((w) => !w(text));
  });
  page.on("pageerror", (e) => log.errors.push(`page error: ${e.message}`));
  log.save = () => writeFileSync(join(outDir, `console-${name}.log`), log.lines.join("\n") + "\n");
  // The first console line from now on that matches `re` (its match), or null after `ms`.
  log.next = (re, ms = TIMEOUT_MS) => new Promise((ok) => {
    const timer = setTimeout(() => ok(null), ms);
    log.waiters.push((text) => {
      const m = text.match(re);
      if (m) {
        clearTimeout(timer);
        ok(m);
      }
      return !!m;
    });
  });
  // The first line that matches, the lines so far included.
  log.seen = (re, ms) => {
    const old = log.lines.find((l) => re.test(l.replace(/^\[\w+\] /, "")));
    return old ? Promise.resolve(old.replace(/^\[\w+\] /, "").match(re)) : log.next(re, ms);
  };
  return log;
}
const stateOf = (m) => (m ? m[1] : "");

// ---- 1. The bot's run, on a cold start ----------------------------------------------------------
const page = await browser.newPage();
await timeFirstDraw(page);
const first = watch(page, "1");
const started = Date.now();
// The screenshot is taken while the bot plays, after the first game minute.
const minute = first.next(/\[autoplay 01:0\d\.\d\] minute:/).then(() => page.screenshot({ path: join(outDir, "screenshot.png") }));
await page.goto(base + BOT(7, FRAMES) + "&stats=1", { waitUntil: "load" });
const firstFrameCold = await firstDraw(page);
const ended = await first.next(/page run ended with code (\d+)/);
// The run's end saves; that save's copy must reach IndexedDB.
let stored = null;
for (let i = 0; i < 300 && !stored; ++i, await sleep(100)) {
  const end = first.lines.findIndex((l) => /page run ended/.test(l));
  stored = first.lines.slice(end).find((l) => /progress (stored in|could not be stored)/.test(l));
}
const firstSeconds = (Date.now() - started) / 1000;
first.save();
check(ended && ended[1] === "0", `the first run ended well within ${TIMEOUT_MS / 60000} minutes (took ${firstSeconds.toFixed(0)} s)`);
check(first.errors.length === 0, `no error in the first run's console${first.errors.length ? ": " + first.errors.slice(0, 5).join(" | ") : ""}`);
const purchases = first.lines.filter((l) => /\[autoplay [\d:.]+\] bought /.test(l));
check(purchases.length > 0, `the bot bought something (${purchases.length} purchase lines, e.g. "${(purchases[0] || "").replace(/^\[\w+\] /, "")}")`);
check(first.lines.some((l) => /world check passed at minute/.test(l)), "the world check passed in the browser");
const endState = stateOf(await first.seen(/state end: (.*)/, 1000));
check(endState !== "", `the first run printed its end state (${endState})`);
check(stored && /stored in/.test(stored), "the end's save was copied to IndexedDB");
const sent = first.lines.filter((l) => /发送消息：/.test(l)).length;
check(sent > 0 && reports.some((u) => /^\/error\?app=/.test(u)),
      `the game's reports reached the report point through the browser's fetch (${sent} sent, ${reports.length} received, e.g. ${reports[0]})`);
const stats = (first.lines.find((l) => /frame stats: /.test(l)) || "").replace(/^.*frame stats: /, "");
// What the page cost to download (as served: compressed) and what it unpacks to.
const transfer = await page.evaluate(() => {
  const own = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
    .filter((e) => e.name.startsWith(location.origin) && !/sw\.js/.test(e.name));
  return { served: own.reduce((s, e) => s + e.transferSize, 0), unpacked: own.reduce((s, e) => s + e.decodedBodySize, 0),
           files: own.map((e) => `${e.name.replace(location.origin + "/", "").replace(/\?.*/, "") || "index.html"} ${e.transferSize}/${e.decodedBodySize}`) };
});
const worker = await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then((r) => !!r.active),
                                                       new Promise((ok) => setTimeout(() => ok(false), 10000))]));
check(worker, "the service worker is active after the first visit");

await minute.catch(() => {});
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

// ---- 2. A warm reload at a phone's size, by touch -----------------------------------------------
await page.setViewport(PHONE);
const second = watch(page, "2");
const reloadedAt = Date.now();
await page.goto(base + "?seed=7&check=1", { waitUntil: "load" });
const startState = stateOf(await second.seen(/state start: (.*)/, 120000));
const firstFrameWarm = await firstDraw(page);
const fromWorker = await page.evaluate(() => !!navigator.serviceWorker.controller);
check(fromWorker, "the reload came from the service worker");
// Booster time runs on the wall clock, which went on between the end and the reload: their
// seconds may only have dropped by that much. Everything else must be the same.
function split(state) {
  const m = state.match(/^(.*)boosters \[(.*)\]$/);
  if (!m) return null;
  return { rest: m[1], boosters: m[2] ? m[2].split(",").map((b) => b.split(":")) : [] };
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

// A finger dragged from the lower middle upwards: the floating joystick walks the keeper.
const keeper = () => page.evaluate(() => Module.ccall("meadowhive_keeper_position", "string", [], [])).catch(() => "");
const parseXZ = (s) => s.split(" ").map(Number);
const soundLines = [];
page.on("console", (m) => {
  if (/^sound/.test(m.text())) soundLines.push(m.text());
});
await sleep(1000);
const from = await keeper();
await page.touchscreen.touchStart(195, 640);
for (let i = 1; i <= 20; ++i) {
  await page.touchscreen.touchMove(195, 640 - 4 * i);
  await sleep(50);
}
await sleep(2500);
await page.touchscreen.touchEnd();
const to = await keeper();
const [x0, z0] = parseXZ(from);
const [x1, z1] = parseXZ(to);
const walked = Math.hypot(x1 - x0, z1 - z0);
check(from !== "" && walked > 1, `a finger dragged across the page at 390x844 walks the keeper (from ${from} to ${to}: ${walked.toFixed(2)} m)`);
for (let i = 0; i < 50 && soundLines.length === 0; ++i) await sleep(100);
check(soundLines.length > 0, `the first touch starts the sound or says why not (${soundLines.join(" | ")})`);
await page.screenshot({ path: join(outDir, "screenshot-phone.png") });
checkPicture("screenshot-phone.png", "the phone-sized screenshot after the reload");
// The reloaded game's first save keeps the record it read as a backup (a rename where no hard
// link can be had) and leaves no temporary file behind.
const files = await page.evaluate(() => Module.FS.readdir("/data").filter((f) => f !== "." && f !== ".."));
const backups = files.filter((f) => /\.bak\d*$/.test(f));
check(backups.length > 0 && backups.every((b) => files.includes(b.replace(/\.bak\d*$/, ""))) &&
      !files.some((f) => /\.tmp$/.test(f)), `the data folder holds each record with its backups and no temporary file (${files.join(", ")})`);
check(second.errors.length === 0, `the reloaded page ran without error${second.errors.length ? ": " + second.errors.slice(0, 5).join(" | ") : ""}`);
second.save();
await page.close();

// ---- 3. Progress survives the page going away ---------------------------------------------------
// What a bot's purchase line promises the next start's state holds.
function promise(bought) {
  const table = [
    [/^bee power (\d+)/, /bee power (\d+)/, (s) => Number(s)],
    [/^bag level (\d+)/, /bag (\d+)/, (s) => Number(s)],
    [/^weapon level (\d+)/, /weapon (\d+)/, (s) => Number(s)],
    [/^a bee of level \d+, now (\d+) bees/, /bees \[([^\]]*)\]/, (s) => (s ? s.split(",").length : 0)],
  ];
  for (const [said, shown, value] of table) {
    const m = bought.match(said);
    if (m) return { what: bought, holds: (state) => { const s = state.match(shown); return !!s && value(s[1]) >= Number(m[1]); } };
  }
  return { what: bought, holds: () => false };
}
const recordPath = (p) => p.evaluate(() => {
  const f = Module.FS.readdir("/data").find((n) => /^pl_data_.*\.gd$/.test(n));
  return f ? "/data/" + f : "";
});
// Plays a new game with the bot until its first purchase (at about 17 game seconds); then
// `after(page, log)` makes the page go away.
async function buyThen(seed, name, after) {
  // A new player: the origin's stored progress goes (no game page is open).
  const p = await browser.newPage();
  const cdp = await p.target().createCDPSession();
  await cdp.send("Storage.clearDataForOrigin", { origin: new URL(base).origin, storageTypes: "indexeddb" });
  await cdp.detach();
  await p.setViewport(PHONE);
  const log = watch(p, name);
  await p.goto(base + BOT(seed), { waitUntil: "load" });
  const bought = await log.next(/\[autoplay [\d:.]+\] bought (.*) \(gold left/, 5 * 60 * 1000);
  log.save();
  if (!bought) return { promised: promise("nothing: no purchase in five minutes"), page: p, log };
  const promised = promise(bought[1]);
  await after(p, log);
  return { promised, page: p, log };
}
// Waits until the record the page writes next holds the purchase (written after it was seen),
// then one second more: the promise is that anything written that long ago is stored.
async function afterTheRecordHoldsIt(p) {
  const seenAt = await p.evaluate(() => Date.now());
  const path = await recordPath(p);
  for (let waited = 0; ; waited += 100) {
    const written = await p.evaluate((f) => Module.FS.stat(f).mtime.getTime(), path);
    if (written > seenAt) {
      console.log(`  the record holding the purchase was written ${((written - seenAt) / 1000).toFixed(1)} s after the purchase was seen`);
      break;
    }
    if (waited > 10 * 60 * 1000) {
      console.log("  the record was not written in the ten minutes after the purchase");
      break;
    }
    await sleep(100);
  }
  await sleep(1000);
}
// A new page starts the game without the bot: the state it starts from.
async function freshStart(name) {
  const p = await browser.newPage();
  await p.setViewport(PHONE);
  const log = watch(p, name);
  await p.goto(base + "?check=1", { waitUntil: "load" });
  const state = stateOf(await log.seen(/state start: (.*)/, 120000));
  log.save();
  await p.close();
  return { state, errors: log.errors };
}

{
  // (a) Reloaded the moment the purchase is seen.
  const r = await buyThen(21, "3a", async (p) => {
    await p.goto(base + "?check=1", { waitUntil: "load" });
  });
  const log = watch(r.page, "3a-after");
  const state = stateOf(await log.seen(/state start: (.*)/, 120000));
  await r.page.close();
  check(r.promised.holds(state), `bought "${r.promised.what}", reloaded at once: the next start holds it (${state})`);
}
{
  // (b) The tab closed a second after the purchase was saved, its unload handlers kept from running.
  const r = await buyThen(22, "3b", async (p) => {
    await afterTheRecordHoldsIt(p);
    await p.evaluate(() => {
      const stop = (e) => e.stopImmediatePropagation();
      for (const type of ["visibilitychange", "pagehide", "beforeunload", "unload"]) window.addEventListener(type, stop, true);
      document.addEventListener("visibilitychange", stop, true);
    });
    await p.close({ runBeforeUnload: false });
  });
  const s = await freshStart("3b-after");
  check(r.promised.holds(s.state), `bought "${r.promised.what}", closed the tab without its unload handlers: the next start holds it (${s.state})`);
}
{
  // (c) The browser process killed a second after the purchase was saved.
  const r = await buyThen(23, "3c", async (p) => {
    await afterTheRecordHoldsIt(p);
    browser.process().kill("SIGKILL");
    await new Promise((ok) => browser.process().exitCode !== null ? ok() : browser.process().once("exit", ok));
  });
  browser = await launch();
  const s = await freshStart("3c-after");
  check(r.promised.holds(s.state), `bought "${r.promised.what}", killed the browser: the next start holds it (${s.state})`);
}

// ---- 4. The browser's storage refuses, then takes the copy again --------------------------------
{
  const p = await browser.newPage();
  const log = watch(p, "4");
  await p.goto(base + "?check=1", { waitUntil: "load" });
  await log.seen(/state start: /, 120000);
  await p.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.restoreStorage = () => { IDBObjectStore.prototype.put = put; };
    IDBObjectStore.prototype.put = function () { throw new DOMException("the disk is full", "QuotaExceededError"); };
  });
  const told = log.next(/^ERROR: Progress can't be saved: (.*)/, 30000);
  const retried = log.next(/progress could not be stored in the browser \(try (\d+)\)/, 30000);
  await p.evaluate(() => Module._meadowhive_page_hidden());  // a save: the game loses focus
  const toldLine = await told;
  const retry = await retried;
  const again = log.next(/progress stored in the browser again/, 30000);
  await p.evaluate(() => window.restoreStorage());
  const back = await again;
  log.save();
  const refusals = log.lines.filter((l) => /Progress can't be saved/.test(l)).length;
  check(toldLine && refusals === 1, `a refused copy is told to the player once (${toldLine ? toldLine[0] : "nothing said"}; ${refusals} such lines)`);
  check(retry && back, `the copy is tried again and stored once the storage takes it (${retry ? "try " + retry[1] : "no retry"}, ${back ? "stored again" : "never stored"})`);
  await p.close();
}

// ---- 5. Offline: the service worker serves the page; the bot plays ------------------------------
{
  const p = await browser.newPage();
  await p.goto(base + "?check=1&frames=30", { waitUntil: "load" });  // the worker controls the page
  server.child.kill();
  await new Promise((ok) => server.child.once("exit", ok));
  await p.setOfflineMode(true);
  const log = watch(p, "5");
  let loaded = true;
  await p.goto(base + BOT(7, 650), { waitUntil: "load" }).catch((e) => { loaded = false; log.errors.push(String(e)); });
  const done = loaded ? await log.next(/page run ended with code (\d+)/) : null;
  log.save();
  // Without a network the reports fail: the game logs "error" for each, and the browser says that
  // it could not reach the report point. Nothing else may go wrong.
  const unexpected = log.errors.filter((e) => !/^ERROR: error$/.test(e) && !/ERR_INTERNET_DISCONNECTED/.test(e));
  const sentOffline = log.lines.filter((l) => /发送消息：/.test(l)).length;
  check(done && done[1] === "0" && log.lines.some((l) => /world check passed at minute/.test(l)),
        `offline, the page reloads from the service worker and the bot plays a game minute (${done ? "ended with code " + done[1] : "did not end"})`);
  check(done && unexpected.length === 0, `offline, the only errors are the reports that could not be sent (${sentOffline} tried)${unexpected.length ? ": " + unexpected.slice(0, 5).join(" | ") : ""}`);
  await p.setOfflineMode(false);
  await p.close();
}

// ---- 6. Without WebGL2 the page says so ---------------------------------------------------------
{
  const again = await startServer();
  const bare = await browser.newPage();
  await bare.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : real.call(this, kind, ...rest);
    };
  });
  await bare.goto(again.base, { waitUntil: "load" });
  const message = await bare.$eval("#status", (e) => e.textContent);
  const loaded = await bare.evaluate(() => Array.from(document.scripts).some((s) => /meadowhive\.js$/.test(s.src)));
  check(/needs WebGL 2/.test(message) && !loaded, `without WebGL2 the page says so and loads nothing ("${message.slice(0, 60)}…")`);
  await bare.close();
  again.child.kill();
}

await browser.close();
reportServer.close();
rmSync(profile, { recursive: true, force: true });
rmSync(certDir, { recursive: true, force: true });

const mib = (b) => (b / 1048576).toFixed(2);
console.log(`web figures: page ${mib(transfer.unpacked)} MiB unpacked, ${mib(transfer.served)} MiB as served (${transfer.files.join(", ")})`);
console.log(`web figures: first frame ${firstFrameCold} ms after opening (cold), ${firstFrameWarm} ms (warm reload)`);
console.log(`web figures: first run ${FRAMES} frames in ${firstSeconds.toFixed(0)} s; frame stats: ${stats}`);
console.log(`${failures.length ? "browser test FAILED" : "browser test passed"}: ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
