#!/usr/bin/env node
// Measures the web game's figures in headless Chromium, as docs/web.md reports them: first frame
// of the splash after navigation starts, the frame that answers the first tap, the download as
// the server sends it (gzip), frame times while dice fly, and the CPU an idle tab takes.
// Usage: node tools/measure_web.js SITE_DIR   (needs tests/web's npm packages installed)
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require(path.join(__dirname, '..', 'tests', 'web', 'node_modules',
  'playwright-core'));

const site = path.resolve(process.argv[2] || 'build/web/site');
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };
const loads = 5;
const throws = 5;
const idleSeconds = 10;
const frameBudget = 1000 / 60;
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

function startServer() {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [path.join(__dirname, 'serve_web.js'), site, '--port',
      '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    child.stdout.on('data', (chunk) => {
      const found = /http:\/\/\S+/.exec(String(chunk));
      if (found) resolve({ child, url: found[0] });
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

// CPU seconds used so far by the process and every process below it.
function cpuSeconds(root) {
  let total = 0;
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (error) {
      // gone meanwhile
    }
  }
  const walk = (pid) => {
    for (const child of children.get(pid) || []) {
      total += child.ticks;
      walk(child.pid);
    }
  };
  walk(root);
  return total / clockTicks;
}

async function located(page, address) {
  return (await page.waitForFunction((name) => window.farkle.locate(name), address)).jsonValue();
}

async function tap(page, address) {
  const box = await located(page, address);
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function main() {
  const { child: server, url } = await startServer();
  const asRoot = process.getuid && process.getuid() === 0;
  // A browser server, so that its process (and so its CPU time) is known.
  const chromiumServer = await chromium.launchServer({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: asRoot ? ['--no-sandbox'] : [] });
  const browserPid = chromiumServer.process().pid;
  const browser = await chromium.connect(chromiumServer.wsEndpoint());
  try {
    await measure(url, browser, browserPid);
  } finally {
    await browser.close();
    await chromiumServer.close();
    server.kill();
  }
}

async function measure(url, browser, browserPid) {

  // Downloads and first frames, each load in a fresh context: nothing cached, no service worker.
  const firstFrames = [];
  let transferred = null;
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const bytes = new Map();
    page.on('response', async (response) => {
      const length = Number(response.headers()['content-length'] || 0);
      bytes.set(new URL(response.url()).pathname, length);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.farkle.firstFrameAt !== null);
    firstFrames.push(await page.evaluate(() => window.farkle.firstFrameAt));
    await page.waitForTimeout(500);
    transferred = bytes;
    await context.close();
  }

  // The first tap on the main menu, and dice thrown: every frame's work recorded.
  const context = await browser.newContext(phone);
  await context.addInitScript(() => { window.farkle = { recordFrames: true }; });
  const page = await context.newPage();
  await page.goto(url + '?seed=7');
  const button = await located(page, 'SinglePlayerSelection');
  await page.waitForFunction(() => window.farkle.idle());
  await page.waitForTimeout(1000);
  const tappedAt = await page.evaluate(() => performance.now());
  await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
  await page.waitForFunction((since) => window.farkle.frames.some((f) => f.at >= since && f.drawn),
    tappedAt);
  const answer = await page.evaluate((since) => {
    const drawn = window.farkle.frames.filter((f) => f.at >= since && f.drawn);
    const first = drawn[0];
    return { frameStart: first.at - since, work: first.work,
      framesBefore: window.farkle.frames.filter((f) => f.at >= since && f.at < first.at).length };
  }, tappedAt);

  // Idle: the menu after the tap's scene change is over, waiting for the next.
  await tap(page, 'StartGameSingleMode');
  await located(page, 'FarkleDustBinController');
  await page.waitForFunction(() => window.farkle.idle());
  const flights = [];
  const flightCpuBefore = cpuSeconds(browserPid);
  const flightStart = Date.now();
  for (let i = 0; i < throws; ++i) {
    const since = await page.evaluate(() => performance.now());
    await tap(page, 'FarkleDustBinController');
    await page.waitForTimeout(300);
    await page.waitForFunction(() => window.farkle.idle(), null, { timeout: 20000 });
    const frames = await page.evaluate((from) => window.farkle.frames.filter((f) => f.at >= from),
      since);
    flights.push(...frames);
    // Back to an empty table for the next throw.
    await page.waitForTimeout(200);
  }
  const flightCpu = (cpuSeconds(browserPid) - flightCpuBefore) /
    ((Date.now() - flightStart) / 1000);
  const intervals = [];
  for (let i = 1; i < flights.length; ++i) {
    const gap = flights[i].at - flights[i - 1].at;
    if (gap < 100) intervals.push(gap);
  }
  const works = flights.map((f) => f.work);

  await page.goto(url);
  await located(page, 'SinglePlayerSelection');
  await page.waitForTimeout(2000);
  const root = browserPid;
  const before = cpuSeconds(root);
  const framesBefore = await page.evaluate(() => window.farkle.frames.length);
  await page.waitForTimeout(idleSeconds * 1000);
  const idleCpu = (cpuSeconds(root) - before) / idleSeconds;
  const idleFrames = (await page.evaluate(() => window.farkle.frames.length)) - framesBefore;

  const kib = (n) => (n / 1024).toFixed(0) + ' KiB';
  const total = [...transferred.values()].reduce((a, b) => a + b, 0);
  console.log(`first frame of the splash after navigation: median ${median(firstFrames).toFixed(0)} ms of ${loads} loads (${firstFrames.map((v) => v.toFixed(0)).join(', ')})`);
  console.log(`first tap: answered by the frame starting ${answer.frameStart.toFixed(1)} ms after it (${answer.framesBefore} frames before it), its work ${answer.work.toFixed(2)} ms`);
  console.log(`download as sent (gzip): ${kib(total)}`);
  for (const [name, size] of [...transferred.entries()].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${name} ${kib(size)}`);
  }
  console.log(`while dice fly (${flights.length} frames over ${throws} throws): frame work p50 ${percentile(works, 0.5).toFixed(2)} ms, p99 ${percentile(works, 0.99).toFixed(2)} ms, max ${Math.max(...works).toFixed(2)} ms; frame intervals p99 ${percentile(intervals, 0.99).toFixed(1)} ms, ${(100 * intervals.filter((g) => g <= frameBudget + 1).length / intervals.length).toFixed(1)}% within ${frameBudget.toFixed(1)} ms (+1 ms timer slack)`);
  console.log(`while throwing: ${(100 * flightCpu).toFixed(0)}% of one core (all of Chromium's processes)`);
  console.log(`idle main menu: ${(100 * idleCpu).toFixed(2)}% of one core over ${idleSeconds} s (all of Chromium's processes), ${idleFrames} frames run`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
