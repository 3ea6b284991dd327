// The protocol's own JavaScript client against kelvaro-server: two players sign up over HTTP, hold their
// presence channels, are paired by matchmaking and trade answers on the duel's private channel, as the game
// does, but through a client that is not ours.
//
// node pusher_js.test.js PATH_TO_KELVARO_SERVER
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHmac } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import Pusher from 'pusher-js';

const serverProgram = process.argv[2];
assert.ok(serverProgram, 'usage: node pusher_js.test.js PATH_TO_KELVARO_SERVER');

// Not the game's defaults, so that a server that ignored its settings would refuse every signature.
const channelKey = 'c0ffee0a11ce5ba5e000';
const channelSecret = 'wire-test-secret-7d41';
const appVersion = '2.0.0';
// A look made only of what a player without the premium right may wear.
const freeAvatar = '1;1,1;2,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;7,1;1,1';
const patience = 15000;

const data = mkdtempSync(join(tmpdir(), 'kelvaro-wire-'));
const clients = [];
let server;

/// Starts the server on a free loopback port and resolves to its address once it says it listens.
function startServer() {
    server = spawn(serverProgram,
                   ['--listen', '127.0.0.1:0', '--data', data, '--channel-key', channelKey, '--channel-secret',
                    channelSecret],
                   { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        let said = '';
        const timer = setTimeout(() => reject(new Error('the server did not start')), 60000);
        server.once('error', reject);
        server.once('exit', (code, signal) => reject(new Error(`the server ended early (${code ?? signal})`)));
        server.stdout.on('data', (chunk) => {
            said += chunk;
            const match = said.match(/listening on (http:\/\/127\.0\.0\.1:(\d+))/);
            if (match) {
                clearTimeout(timer);
                resolve({ url: match[1], port: Number(match[2]) });
            }
        });
    });
}

/// Ends the server with the signal that it documents and resolves to how it ended.
function stopServer() {
    if (!server || server.exitCode !== null || server.signalCode !== null)
        return Promise.resolve({ code: server?.exitCode, signal: server?.signalCode });
    return new Promise((resolve) => {
        const timer = setTimeout(() => server.kill('SIGKILL'), 20000);
        server.removeAllListeners('exit');
        server.once('exit', (code, signal) => {
            clearTimeout(timer);
            resolve({ code, signal });
        });
        server.kill('SIGTERM');
    });
}

/// The first emission of `event` by `emitter` (anything with pusher-js's bind and unbind), within `patience`.
function next(emitter, event, what = event) {
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
            emitter.unbind(event, heard);
            reject(new Error(`no ${what} within ${patience} ms`));
        }, patience);
        function heard(payload) {
            clearTimeout(timer);
            emitter.unbind(event, heard);
            resolve(payload);
        }
        emitter.bind(event, heard);
    });
}

function sign(socketId, channel, channelData) {
    const text = `${socketId}:${channel}` + (channelData === undefined ? '' : `:${channelData}`);
    return `${channelKey}:${createHmac('sha256', channelSecret).update(text).digest('hex')}`;
}

/// A client that signs its own subscriptions, as the game does, naming `token` in presence channel data.
/// `forge` signs with a wrong secret instead.
function connect(port, { token, forge = false } = {}) {
    const client = new Pusher(channelKey, {
        cluster: 'loopback',
        wsHost: '127.0.0.1',
        wsPort: port,
        forceTLS: false,
        enabledTransports: ['ws'],
        disableStats: true,
        // Short enough that the client's own liveness check runs during the test.
        activityTimeout: 400,
        pongTimeout: 2000,
        channelAuthorization: {
            customHandler({ socketId, channelName }, callback) {
                const channelData = channelName.startsWith('presence-') ? JSON.stringify({ user_id: token })
                                                                        : undefined;
                const auth = forge ? `${channelKey}:${'0'.repeat(64)}` : sign(socketId, channelName, channelData);
                callback(null, channelData === undefined ? { auth } : { auth, channel_data: channelData });
            },
        },
    });
    clients.push(client);
    return client;
}

async function connected(client) {
    if (client.connection.state !== 'connected')
        await next(client.connection, 'connected', 'pusher:connection_established');
    assert.match(client.connection.socket_id, /^\d+\.\d+$/);
    return client;
}

/// Subscribes and waits for pusher_internal:subscription_succeeded, with `also` bound beforehand so that
/// nothing sent right after it is missed.
async function subscribe(client, channelName, also = []) {
    const channel = client.channel(channelName) ?? client.subscribe(channelName);
    const waits = also.map((event) => next(channel, event, `${event} on ${channelName}`));
    const members = await next(channel, 'pusher:subscription_succeeded', `subscription to ${channelName}`);
    return { channel, members, heard: await Promise.all(waits) };
}

async function request(url, method, path, body, token) {
    const headers = { 'Content-Type': 'application/json' };
    if (token)
        headers.Authorization = `Token ${token}`;
    const reply = await fetch(url + path, { method, headers, body: body && JSON.stringify(body) });
    const text = await reply.text();
    assert.ok(reply.ok, `${method} ${path}: ${reply.status} ${text}`);
    return text ? JSON.parse(text) : {};
}

async function signUp(url, username) {
    const { token } = await request(url, 'POST', '/users',
                                    { username, password: 'wire-secret', avatarId: freeAvatar, country: 'FR' });
    assert.match(token, /^\w+$/);
    return token;
}

/// A player with a presence channel held by pusher-js.
async function arrive(url, port, username) {
    const token = await signUp(url, username);
    const client = await connected(connect(port, { token }));
    const name = `presence-${token}@1700000000@${appVersion}`;
    const { channel, members, heard: [profile] } = await subscribe(client, name, ['USER_INFO']);
    assert.equal(members.me?.id, token, 'the presence member is the player named in the channel data');
    assert.equal(profile.username, username);
    return { username, token, id: profile.id, client, presence: channel };
}

async function pingPong(client) {
    const pong = new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('no pusher:pong')), patience);
        client.connection.bind('message', function heard(message) {
            if (message.event === 'pusher:pong') {
                clearTimeout(timer);
                client.connection.unbind('message', heard);
                resolve();
            }
        });
    });
    client.connection.send_event('pusher:ping', {});
    await pong;
}

async function main() {
    const { url, port } = await startServer();
    const ada = await arrive(url, port, 'ada_wire');
    const ben = await arrive(url, port, 'ben_wire');
    const sockets = [ada, ben].map((player) => player.client.connection.socket_id);

    // A forged signature is refused with the protocol's error, and the socket stays.
    const forger = await connected(connect(port, { forge: true }));
    const forgedId = forger.connection.socket_id;
    const refusal = next(forger.connection, 'error', 'pusher:error');
    forger.subscribe('private-duel@secret');
    const { type, data: refused } = await refusal;
    assert.equal(type, 'PusherError');
    assert.equal(refused.code, 4009);
    await pingPong(forger);
    assert.equal(forger.connection.socket_id, forgedId, 'the refused socket stays open');

    // Paired by matchmaking: each is told of the duel on their presence channel.
    const created = [ada, ben].map((player) => next(player.presence, 'game_created'));
    await request(url, 'POST', '/matchmaking', { network: 'high' }, ada.token);
    await request(url, 'POST', '/matchmaking', { network: 'high' }, ben.token);
    const games = await Promise.all(created);
    assert.equal(games[0].id, games[1].id, 'both were paired into one duel');
    assert.equal(games[0].player1.username, 'ada_wire');
    assert.equal(games[1].player1.username, 'ben_wire');

    // Each joins on a socket of their own, with the secret that they were given.
    const duel = await Promise.all([ada, ben].map(async (player, at) => {
        const client = await connected(connect(port));
        const name = `private-${games[at].id}@${games[at].secret}`;
        return { client, channel: (await subscribe(client, name)).channel };
    }));

    // Each answer reaches the opponent, and its sender hears what was taken.
    for (const [from, to] of [[0, 1], [1, 0]]) {
        const sender = [ada, ben][from];
        const relayed = next(duel[to].channel, 'client-game_answer');
        const taken = next(duel[from].channel, 'answer_taken');
        const answer = { answer: from + 1, time: 2500 + from * 1000, index: 0, gameId: games[from].id,
                         userId: sender.id };
        assert.ok(duel[from].channel.trigger('client-game_answer', answer), 'a subscribed channel takes events');
        const [got, booked] = await Promise.all([relayed, taken]);
        assert.equal(got.answer, answer.answer);
        assert.equal(got.index, 0);
        assert.equal(booked.index, 0);
        assert.ok(booked.time >= 0 && booked.time <= 10000, `a time within the round: ${booked.time}`);
    }

    // Liveness both ways: the client's own checks have run by now, and an explicit ping is answered.
    await pingPong(ada.client);
    assert.deepEqual([ada, ben].map((player) => player.client.connection.socket_id), sockets,
                     'no client had to reconnect');

    // Leaving the duel's channel is leaving the duel: the one who stayed is told.
    const left = next(ada.presence, 'player_left');
    duel[1].client.unsubscribe(duel[1].channel.name);
    const leaving = await left;
    assert.equal(typeof leaving.counts, 'boolean');
    await pingPong(duel[1].client);
}

let failure;
try {
    await main();
} catch (error) {
    failure = error;
} finally {
    for (const client of clients)
        client.disconnect();
    const ending = await stopServer();
    rmSync(data, { recursive: true, force: true });
    if (!failure && (ending.code !== 0 || ending.signal))
        failure = new Error(`the server did not end cleanly on SIGTERM (${ending.code ?? ending.signal})`);
}
if (failure) {
    console.error(failure);
    process.exit(1);
}
console.log('pusher-js and kelvaro-server agree');
process.exit(0);
